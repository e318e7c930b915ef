#include "shell/settings/EnvironmentDialog.h"

#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebSlider.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/startup/ShellInfo.h"
#include "shell/settings/NumberedListRows.h"
#include "shell/rooms/Room.h"

EnvironmentDialog* environmentDialog = nullptr;

namespace {

constexpr RGB kEnvEngraveDark{120, 124, 161};
constexpr RGB kEnvEngraveLight{255, 255, 255};

// The host's settings block; null while seat 0 is empty.
GameSettings* EnvironmentHostBlock(Shell* s) {
    Player* host = s ? s->GetHost() : nullptr;
    return host && !host->IsEmpty() ? &host->GetCommonSettings() : nullptr;
}

}  // namespace

// ---- help box ------------------------------------------------------------------------

void EnvironmentDialogHelpGroupBox::HandleEvent(zebEvent& event) {
    if (!environmentDialog || !owner_) return;
    if (owner_->HandleHelpBoxEvent(event)) return;
    if (event.type == kEventMouseMove)
        if (zebText* text = GetHelpText()) text->SetText("");
}

// ---- building ------------------------------------------------------------------------

EnvironmentDialog::EnvironmentDialog() : zebDialogBox(true, nullptr) {
    SetBackgroundView(kBackgroundView, 0);
    SetCaptureAllEvents(true);
}

EnvironmentDialog::~EnvironmentDialog() {
    if (environmentDialog == this) environmentDialog = nullptr;
}

void EnvironmentDialog::AddSliderWithLabels(int id, int y, const char* title, const char* low, const char* high) {
    AddText(nullptr, -1, GSS(title), 72, 212, 20, 283, y + 2, 1, 48, -1);
    AddText(nullptr, -1, GSS(low), 31, 61, 15, 288, y + 43, 1, 17, -1);
    AddText(nullptr, -1, GSS(high), 31, 100, 15, 392, y + 43, 1, 18, -1);
    AddSlider(nullptr, id, kSliderRuler, 281, y, 1, kSliderThumb, 20, -2, 198, 1, 0, 10);
}

void EnvironmentDialog::Init() {
    Shell* s = TheShell();
    hasCharacters_ = s && s->GetNumAICharacters() > 0;
    hasNoise_ = s && s->ProductHasBackgroundNoise();
    hasMovie_ = s && s->ProductHasIntroMovie();
    hasSpeed_ = s && s->ProductHasSpeedSetting();
    numSongs_ = s ? s->GetNumBackgroundMusicWavs() : 0;
    if (numSongs_ < 0) numSongs_ = 0;

    AddRect(nullptr, -1, 1, 342, 259, 35, 1, kEnvEngraveDark, kEnvEngraveDark);
    AddRect(nullptr, -1, 1, 342, 260, 36, 1, kEnvEngraveLight, kEnvEngraveLight);
    AddRect(nullptr, -1, 514, 1, 3, 384, 1, kEnvEngraveDark, kEnvEngraveDark);
    AddRect(nullptr, -1, 514, 1, 4, 385, 1, kEnvEngraveLight, kEnvEngraveLight);
    AddText(nullptr, -1, GSS("SID_SHELL_ENVIRONMENT"), 73, 115, 17, 395, 6, 1, 18, -1);

    AddButton(nullptr, kOK, 3200229, 244, 392, 1, GSS("SID_GENERIC_OK"), 72, 75, 74, -1, 13);
    AddButton(nullptr, kCancel, 3200222, 334, 392, 1, GSS("SID_GENERIC_CANCEL"), 72, 75, 74, -1, 27);
    AddButton(nullptr, kApply, 3200222, 424, 392, 1, GSS("SID_GENERIC_APPLY"), 72, 75, 74, -1, 0);

    auto checkBox = [this](int id, const char* label, int x, int y, int priority) {
        AddCheckBox(nullptr, id, kCheckBoxView, x, y, priority, GSS(label), 31, 69, 66, -1, 20, 0);
    };
    checkBox(kAnimationsBox, "SID_SHELL_ANIMATIONS", 14, 57, 1);
    checkBox(kSoundEffectsBox, "SID_SHELL_SOUNDEFFECTS", 14, 82, 1);
    if (hasNoise_) checkBox(kNoiseBox, "SID_SHELL_BACKGROUNDNOISE", 14, 107, 1);
    if (hasMovie_) checkBox(kIntroMovieBox, "SID_SHELL_SHOWINTROMOVIE", 14, hasNoise_ ? 132 : 107, 1);
    AddView(nullptr, -1, kGroupTitlePlate, 19, 38, 1, 0, 255, false);  // under the group's white title
    AddGroupBox(nullptr, -1, GSS("SID_SHELL_GENERAL"), 72, 243, hasNoise_ ? 117 : 92, 9, 44, 1, kEnvEngraveDark,
                kEnvEngraveLight, false);

    if (hasCharacters_) {
        checkBox(kSpeechBox, "SID_SHELL_CHARACTERSPEECH", 281, 50, 1);
        AddSliderWithLabels(kAttitudeSlider, 71, "SID_SHELL_ATTITUDE", "SID_SHELL_SERIOUS", "SID_SHELL_TALKATIVE");
        AddGroupBox(nullptr, -1, "", 72, 243, 100, 267, 44, 1, kEnvEngraveDark, kEnvEngraveLight, false);
    }
    if (hasSpeed_) {
        const int y = GetSpeedSliderY();
        AddSliderWithLabels(kSpeedSlider, y, "SID_SHELL_SPEED", "SID_SHELL_SLOW", "SID_SHELL_FAST");
        AddGroupBox(nullptr, -1, "", 72, 243, 81, 267, y - 8, 1, kEnvEngraveDark, kEnvEngraveLight, false);
    }
    if (numSongs_ > 0) {
        if (!IncludeMusicListBox())
            checkBox(kMusicBox, "SID_SHELL_BACKGROUNDMUSIC", 281, 251, 2);
        else  // on the song list's dark header strip: light lettering
            AddCheckBox(nullptr, kMusicBox, kCheckBoxView, 281, 244, 2, GSS("SID_SHELL_BACKGROUNDMUSIC"), 69, 69, 66,
                        -1, 20, 0);
        if (!IncludeMusicListBox()) {
            AddSliderWithLabels(kVolumeSlider, 271, "SID_SHELL_VOLUME", "SID_SHELL_LOW", "SID_SHELL_HIGH");
            AddGroupBox(nullptr, -1, "", 72, 243, 100, 267, 244, 1, kEnvEngraveDark, kEnvEngraveLight, false);
        } else {
            // The music check box sits on the list's header strip.
            AddListBox(new zebListBox, ED_LISTBOX_BACKGROUDMUSIC, kSongListFrame, 272, 242, 1, 0, 3200204, 211, 108,
                       3200203, 211, 22, 3200207, 210, 38, 88, 210, 39, 16, 67, 7, 24, 200, 16, 6, 31, 69, 66,
                       RGB{0, 0, 0}, 3200217);
        }
    }

    helpBox = new EnvironmentDialogHelpGroupBox(this);
    AddGroupBox(helpBox, -1, GSS("SID_GENERIC_HELP"), 72, 243, 83, 9, 284, 1, kEnvEngraveDark, kEnvEngraveLight,
                false);
    helpBox->ParamInit(9, 284, 1, 243, 83, 120, 124, 161, 255, 255, 255, GSS("SID_GENERIC_HELP"), 72, 10, 10, 227,
                       71, 35, false, -1);
    helpBox->Show();

    SetupSettings();
}

// ---- settings ------------------------------------------------------------------------

bool EnvironmentDialog::IsChecked(int id) {
    zebCheckBox* box = GetCheckBox(id);
    return box && box->IsSelected();
}

void EnvironmentDialog::Check(int id, bool on) {
    zebCheckBox* box = GetCheckBox(id);
    if (!box || box->IsSelected() == on) return;
    if (on)
        box->Select();
    else
        box->Unselect();
}

bool EnvironmentDialog::IncludeMusicListBox() { return numSongs_ >= 2; }

void EnvironmentDialog::AddMusicNamesToList() {
    Shell* s = TheShell();
    zebListBox* list = GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    if (!list) OSAssertNamed("GetListBox(ED_LISTBOX_BACKGROUDMUSIC)");
    if (!list || !s) return;
    AddNumberedRows<MusicListText>(
        *list, numSongs_, [s](int i) { return s->GetBackgroundMusicWavNumberFromIndex(i); },
        [s](int song) { return s->GetBackgroundMusicNameFromWavNumber(song); });
    list->AddItem(new MusicListText(-1), GSS("SID_SHELL_RANDOM"), -1, 0);
}

void EnvironmentDialog::SelectCurrentMusicSelection() {
    GameSettings* host = EnvironmentHostBlock(TheShell());
    zebListBox* list = GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    if (!list || !host) return;
    SelectNumberedRow(*list, &MusicListText::song, host->backgroundMusicWavNumber);
}

int EnvironmentDialog::GetListBoxSelectedWavNumber() {
    return SelectedRowNumber(GetListBox(ED_LISTBOX_BACKGROUDMUSIC), &MusicListText::song);
}

void EnvironmentDialog::SetupSettings() {
    Shell* s = TheShell();
    if (!s) return;
    if (IncludeMusicListBox()) AddMusicNamesToList();
    if (hasCharacters_) Check(kSpeechBox, s->IsSpeech(false));
    Check(kAnimationsBox, s->IsAnimations());
    Check(kSoundEffectsBox, s->IsSoundEffects());
    if (numSongs_ > 0) {
        Check(kMusicBox, s->IsBackgroundMusic());
        if (!IncludeMusicListBox()) {
            if (zebSlider* volume = GetSlider(kVolumeSlider)) volume->SetCurValue(s->GetBackgroundMusicVolume(), true);
        } else {
            SelectCurrentMusicSelection();
        }
    }
    if (hasNoise_) Check(kNoiseBox, s->IsBackgroundNoise());
    if (hasMovie_) Check(kIntroMovieBox, shellInfo.introWanted);
    if (hasCharacters_)
        if (zebSlider* attitude = GetSlider(kAttitudeSlider)) attitude->SetCurValue(s->GetAttitude(), true);
    if (hasSpeed_)
        if (zebSlider* speed = GetSlider(kSpeedSlider)) speed->SetCurValue(10 - s->GetSpeed(0), true);
    // The chosen song plays only in game rooms without music of their own.
    if (IncludeMusicListBox()) {
        Room* current = s->GetCurrentRoom();
        const bool songChoiceCounts = s->InAGameRoom(-1) && current && !current->HasOwnBackgroundMusic();
        if (zebListBox* list = GetListBox(ED_LISTBOX_BACKGROUDMUSIC); list && !songChoiceCounts) list->Disable();
    }
}

void EnvironmentDialog::Apply() {
    Shell* s = TheShell();
    GameSettings* host = EnvironmentHostBlock(s);
    if (host) {
        if (hasCharacters_) host->speech = IsChecked(kSpeechBox) ? 1 : 0;
        host->animations = IsChecked(kAnimationsBox) ? 1 : 0;
        if (numSongs_ > 0) {
            if (!IncludeMusicListBox()) {
                if (zebSlider* volume = GetSlider(kVolumeSlider)) host->backgroundMusicVolume = volume->GetCurValue();
            } else if (GetListBox(ED_LISTBOX_BACKGROUDMUSIC) &&
                       GetListBox(ED_LISTBOX_BACKGROUDMUSIC)->GetSelectedListText()) {
                // With no row selected (a stored song the list lacks) the choice stays.
                host->backgroundMusicWavNumber = GetListBoxSelectedWavNumber();
            }
            host->backgroundMusic = IsChecked(kMusicBox) ? 1 : 0;
        }
        if (hasNoise_) host->backgroundNoise = IsChecked(kNoiseBox) ? 1 : 0;
        host->soundEffects = IsChecked(kSoundEffectsBox) ? 1 : 0;
        if (hasCharacters_)
            if (zebSlider* attitude = GetSlider(kAttitudeSlider))
                host->attitude = static_cast<int8_t>(attitude->GetCurValue());
        if (hasSpeed_)
            if (zebSlider* speed = GetSlider(kSpeedSlider)) host->speed = static_cast<int8_t>(10 - speed->GetCurValue());
    }
    if (hasMovie_) {
        const bool wanted = IsChecked(kIntroMovieBox);
        if (VIniFile* ini = pApp ? pApp->iniFile : nullptr) ini->WriteString("SkipMovie", wanted ? "0" : "1");
        shellInfo.introWanted = wanted;
    }
    ApplyEx();
    if (!s) return;
    if (host && !s->SaveHostSettings()) DebugString("Environment: the host's player file was not written\n");
    s->TryToPlayBackgroundMusic();
    if (Room* current = s->GetCurrentRoom()) current->HandleEnvironmentChanges();
}

void EnvironmentDialog::DoClick(int id) {
    switch (id) {
    case kOK:
        Apply();
        if (Room* current = TheShell() ? TheShell()->GetCurrentRoom() : nullptr) current->DeleteEnvironmentDialog();
        break;
    case kCancel:
        if (Room* current = TheShell() ? TheShell()->GetCurrentRoom() : nullptr) current->DeleteEnvironmentDialog();
        break;
    case kApply:
        Apply();
        break;
    default:
        break;
    }
}

// ---- help ----------------------------------------------------------------------------

bool EnvironmentDialog::EventIsOnFeature(zebEvent& event, zebFeature* feature) {
    return feature && !feature->IsHidden() && feature->OnMe(event);
}

bool EnvironmentDialog::HandleHelpBoxEvent(zebEvent& event) {
    Shell* s = TheShell();
    zebListBox* songs = GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    const char* songHelp = s && s->GetProductGamesHaveOwnMusic() ? "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE_SOMEGAMES"
                                                                 : "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE";
    const struct {
        zebFeature* feature;
        const char* key;
    } order[] = {
        {GetButton(kOK), "SID_SHELL_ENVIRONMENT_ROLLOVER_OK"},
        {GetButton(kCancel), "SID_SHELL_ENVIRONMENT_ROLLOVER_CANCEL"},
        {GetButton(kApply), "SID_SHELL_ENVIRONMENT_ROLLOVER_APPLY"},
        {GetCheckBox(kSpeechBox), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEECH"},
        {GetCheckBox(kAnimationsBox), "SID_SHELL_ENVIRONMENT_ROLLOVER_ANIMATIONS"},
        {GetCheckBox(kMusicBox), "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC"},
        {GetCheckBox(kNoiseBox), "SID_SHELL_ENVIRONMENT_ROLLOVER_NOISE"},
        {GetCheckBox(kSoundEffectsBox), "SID_SHELL_ENVIRONMENT_ROLLOVER_SOUNDS"},
        {GetCheckBox(kIntroMovieBox), "SID_SHELL_ENVIRONMENT_ROLLOVER_MOVIE"},
        {GetSlider(kAttitudeSlider), "SID_SHELL_ENVIRONMENT_ROLLOVER_ATTITUDE"},
        {GetSlider(kSpeedSlider), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEED"},
        {GetSlider(kVolumeSlider), "SID_SHELL_ENVIRONMENT_ROLLOVER_VOLUME"},
        {songs ? songs->GetFrame() : nullptr, songHelp},
    };
    for (const auto& entry : order) {
        if (!EventIsOnFeature(event, entry.feature)) continue;
        if (helpBox && helpBox->GetHelpText()) helpBox->GetHelpText()->SetText(GSS(entry.key));
        return true;
    }
    return false;
}
