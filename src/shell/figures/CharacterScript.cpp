#include "shell/figures/CharacterScript.h"

#include "cards/CharacterResources.h"
#include "cards/SilhouetteBlinks.h"
#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterPart.h"
#include "shell/rooms/Room.h"

namespace {

constexpr ResourceType kCharacterCelListType = MakeResourceType('C', 'D', 'S', ' ');

int CharacterScriptWait() { return 180 + random(180); }

const AIResourceRecord* CharacterScriptRow(CIDEnum cid) {
    return GetAIResources() + CharacterIDToGlobalIndex(cid);
}

}  // namespace

bool LoadCelListResource(int number, CelList& out) {
    out.Clear();
    ResourceManager* manager = DefaultResourceManager();
    if (!manager) return true;
    Resource* r = manager->LoadResource(kCharacterCelListType, number);
    if (!r) return true;
    const size_t size = static_cast<size_t>(r->GetSize());
    bool ok = size <= CelList::kMaxBytes;
    if (ok)
        out.Assign(static_cast<const uint8_t*>(r->GetData()), size);
    else
        OSAssertNamed("false");
    manager->FreeResource(r);
    return ok;
}

CharacterScript::CharacterScript(Character* character) : character_(character) {}

void CharacterScript::StartList(const CelList& list, zebScript* waiting) {
    cels_ = list;
    index_ = 0;
    waiting_ = waiting;
}

void CharacterScript::StartHabit(const CelList& list, zebScript* waiting, int view, int situation, int sound) {
    StartList(list, waiting);
    habitView_ = view;
    habitSituation_ = situation;
    habitSound_ = sound;
}

zebScript* CharacterScript::TakeWaiting() {
    zebScript* w = waiting_;
    waiting_ = nullptr;
    return w;
}

void CharacterScript::HandleStateChange() {
    Player* player = character_ ? character_->GetPlayer() : nullptr;
    if (!player || player->IsEmpty()) return;
    if (room && !room->WantToShowThePlayerOnTheScreen()) return;
    switch (GetState()) {
        case kIdle: Idle(); break;
        case kBlink: Blink(); break;
        case kBlinkStep: BlinkStep(); break;
        case kHabitChoice: HabitChoice(); break;
        case kHabitStart: SetNextStateTicks(kHabitStep, 0); break;
        case kHabitStep: HabitStep(); break;
        case kSilhouetteIdle: SilhouetteIdle(); break;
        case kSilhouetteBlink: SilhouetteBlink(); break;
        default: break;
    }
}

void CharacterScript::Idle() {
    Shell* shell = TheShell();
    if ((shell && shell->GetCurrentRoomNum() == Shell::kSyncViewerRoom) || character_->IsHidden()) {
        SetNextStateTicks(kIdle, 500);
        return;
    }
    if (character_->GetPlayer()->IsHuman()) {
        SetNextStateTicks(kBlink, CharacterScriptWait());
        return;
    }
    if (random(30) == 0 && shell && shell->GetAttitude() > 0)
        SetNextStateTicks(kHabitChoice, 0);
    else
        SetNextStateTicks(kBlink, CharacterScriptWait());
}

void CharacterScript::Blink() {
    Player* player = character_->GetPlayer();
    if (player->IsHuman()) {
        // Silhouettes blink from their own lists.
        SetNextStateTicks(kSilhouetteIdle, CharacterScriptWait());
        return;
    }
    const int blinks = CharacterScriptRow(player->GetAIID())->blinks;
    int n = 0;
    if (random(4) == 0 && blinks > 0) n = random(blinks);
    character_->DoBlinkSpecific(n, nullptr);
}

void CharacterScript::BlinkStep() {
    if (index_ >= cels_.Count()) {
        character_->Show(true, 0);
        SetNextStateTicks(kIdle, 0);
        return;
    }
    Player* player = character_->GetPlayer();
    if (player->IsHuman()) {
        OSAssertNamed("false");
        return;
    }
    const CelEntry entry = cels_.At(index_);
    const CIDEnum cid = player->GetAIID();
    CharacterPart* body = character_->GetBody();
    CharacterPart* head = character_->GetHead();
    body->SetView(GetAIBodyViewNum(cid, character_->IsFacingEast()));
    body->SetCel(body->LastCel());
    head->SetView(GetAIHeadViewNum(cid, character_->IsFacingEast()));
    head->SetCel(entry.cel);
    head->Show();
    SetNextStateTicks(kBlinkStep, entry.ticks);
    ++index_;
}

void CharacterScript::HabitChoice() {
    const CIDEnum cid = character_->GetPlayer()->GetAIID();
    const int count = GetNumHabits(cid);
    if (count <= 0) {
        SetNextStateTicks(kIdle, 0);
        return;
    }
    const AIHabit& habit = CharacterScriptRow(cid)->habits[random(count)];
    character_->DoHabitSpecific(habit.view, random(habit.variants), nullptr, -1, 0);
}

void CharacterScript::HabitStep() {
    if (index_ >= cels_.Count()) {
        character_->Show(true, 0);
        SetNextStateTicks(kBlink, 0);
        return;
    }
    const CelEntry entry = cels_.At(index_);
    const CIDEnum cid = character_->GetPlayer()->GetAIID();
    const bool turned = GetAIOrientationType(cid) != 0 && character_->IsFacingWest();
    CharacterPart* body = character_->GetBody();
    body->SetView(habitView_ + (turned ? 1 : 0));
    body->SetCel(entry.cel);
    character_->GetHead()->Hide();
    SetNextStateTicks(kHabitStep, entry.ticks);
    ++index_;
    Shell* shell = TheShell();
    if (shell && shell->IsSoundEffects() && habitSound_ != 0) {
        shell->PlayASound(habitSound_, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
        habitSound_ = 0;
    }
}

void CharacterScript::SilhouetteIdle() {
    const silhouette::BlinkList list = silhouette::ChooseBlink(character_->GetHead()->GetView());
    if (list.entries)
        cels_.Assign(list.entries, list.count);
    else
        cels_.Clear();
    index_ = 0;
    SetNextStateTicks(kSilhouetteBlink, 0);
}

void CharacterScript::SilhouetteBlink() {
    if (index_ >= cels_.Count()) {
        character_->Show(true, 0);
        SetNextStateTicks(kIdle, 0);
        return;
    }
    const CelEntry entry = cels_.At(index_);
    character_->GetHead()->SetCel(entry.cel);
    SetNextStateTicks(kSilhouetteBlink, entry.ticks);
    ++index_;
}
