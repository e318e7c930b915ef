/*
 * Has the figure speak one choose-voice line, with no backup situation and no caller to wait; a
 * null figure is ignored.
 */
#include "shell/facemaker/VoiceSample.h"

#include "cards/ChosenLineInfo.h"
#include "shell/figures/Character.h"

void SpeakVoiceSample(Character* figure) {
    if (!figure) return;
    ChosenLineInfo info;
    info.seat = -1;
    info.situation = GENERIC_CHOOSE_VOICE;
    info.backup = NO_SITUATION;
    info.chance = 0.0;
    info.importance = 1.0;
    figure->DoLipSyncComplete(&info, nullptr, 0, NOBODY, true);
}
