// The net plaque of a craps or roulette seat: made hidden over the name
// plaque, flipped in with two lines that show only at rest, flipped away,
// and freed with the characters.

#include <algorithm>
#include <string>

#include "casino/table/CasinoNetPlaque.h"
#include "casino_room_support.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

class CasinoNetPlaqueTest : public CasinoRoomFixture {
protected:
    CasinoPlayer& Seated(int seat = 1) {
        EnterTable();
        CasinoPlayer& p = Computer(seat, static_cast<CIDEnum>(21), 1000);
        p.InitPlaque();
        // The lines are cut to the picture's width; give them room of their
        // own so the test does not hang on the art's size.
        if (p.netPlaque) {
            p.netPlaque->GetUpperText()->SetWidth(300);
            p.netPlaque->GetLowerText()->SetWidth(300);
        }
        return p;
    }
    // Runs passes until the plaque's flip has ended; false when it never does.
    bool RunUntilFlipped(CasinoNetPlaque* plaque) {
        for (int i = 0; i < 2000 && plaque->GetCycle(); ++i) h.RunTicks(1);
        return plaque->GetCycle() == nullptr;
    }
    static std::string Line(zebText* t) { return t && t->GetText() ? t->GetText() : "<none>"; }
    static bool TextsShown(CasinoNetPlaque* p) {
        return p->GetUpperText()->IsNotHidden() && p->GetLowerText()->IsNotHidden();
    }
    static bool TextsHidden(CasinoNetPlaque* p) {
        return p->GetUpperText()->IsHidden() && p->GetLowerText()->IsHidden();
    }
    bool Logged(const std::string& line) const {
        return std::find(h.debugLog.begin(), h.debugLog.end(), line) != h.debugLog.end();
    }
};

TEST_F(CasinoNetPlaqueTest, ItIsMadeHiddenOverTheNamePlaqueAndOnlyOnce) {
    CasinoPlayer& p = Seated();
    CasinoNetPlaque* plaque = p.netPlaque;
    ASSERT_NE(plaque, nullptr);
    Plaque* name = p.GetCharacter()->GetPlaque();
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(plaque->IsHidden());
    EXPECT_EQ(plaque->GetView(), 1250);
    EXPECT_EQ(plaque->GetX(), name->GetX());
    EXPECT_EQ(plaque->GetY(), name->GetY());
    EXPECT_EQ(plaque->GetPri(), name->GetPri() + 100);
    ASSERT_NE(plaque->GetUpperText(), nullptr);
    ASSERT_NE(plaque->GetLowerText(), nullptr);
    EXPECT_TRUE(TextsHidden(plaque));
    EXPECT_EQ(plaque->GetUpperText()->GetFontNumber(), 31);
    EXPECT_EQ(plaque->GetLowerText()->GetFontNumber(), 4);
    p.InitPlaque();
    EXPECT_EQ(p.netPlaque, plaque);
}

TEST_F(CasinoNetPlaqueTest, HiddenFlippingInShowingFlippingOutHidden) {
    CasinoPlayer& p = Seated(2);
    CasinoNetPlaque* plaque = p.netPlaque;
    zebScript shown;
    p.ShowNetPlaque(&shown, "Won", "$25.00");
    EXPECT_TRUE(Logged(std::string("Flipping plaque for player: ") + p.GetName() + " [2]\n"));
    // Flipping in: the picture shows, the lines wait.
    EXPECT_TRUE(plaque->IsNotHidden());
    EXPECT_NE(dynamic_cast<CasinoShowNetPlaqueCycle*>(plaque->GetCycle()), nullptr);
    EXPECT_TRUE(TextsHidden(plaque));
    EXPECT_EQ(Line(plaque->GetUpperText()), "Won");
    EXPECT_EQ(Line(plaque->GetLowerText()), "$25.00");
    EXPECT_FALSE(shown.IsArmed());

    ASSERT_TRUE(RunUntilFlipped(plaque));
    // Showing: at rest on cel 0 with both lines, the caller cued.
    EXPECT_TRUE(shown.IsArmed());
    EXPECT_EQ(plaque->GetCel(), 0);
    EXPECT_TRUE(TextsShown(plaque));
    EXPECT_EQ(plaque->GetUpperText()->GetPri(), plaque->GetPri() + 1);

    zebScript hidden;
    p.HideNetPlaque(&hidden);
    // Flipping out: the lines go at once, the picture stays until the end.
    EXPECT_NE(dynamic_cast<CasinoHideNetPlaqueCycle*>(plaque->GetCycle()), nullptr);
    EXPECT_TRUE(TextsHidden(plaque));
    EXPECT_TRUE(plaque->IsNotHidden());
    EXPECT_FALSE(hidden.IsArmed());
    ASSERT_TRUE(RunUntilFlipped(plaque));
    EXPECT_TRUE(hidden.IsArmed());
    EXPECT_TRUE(plaque->IsHidden());
    EXPECT_TRUE(TextsHidden(plaque));

    // Hidden again, it flips in again with new lines.
    zebScript again;
    p.ShowNetPlaque(&again, "Lost", "-$5.00");
    ASSERT_TRUE(RunUntilFlipped(plaque));
    EXPECT_TRUE(again.IsArmed());
    EXPECT_EQ(Line(plaque->GetUpperText()), "Lost");
}

TEST_F(CasinoNetPlaqueTest, RequestsOutOfTurnCueAtOnceAndChangeNothing) {
    CasinoPlayer& p = Seated(1);
    CasinoNetPlaque* plaque = p.netPlaque;
    p.ShowNetPlaque(nullptr, "Won", "$10.00");
    ASSERT_TRUE(RunUntilFlipped(plaque));

    // A second show keeps the old lines and cues at once.
    zebScript second;
    p.ShowNetPlaque(&second, "Other", "$99.00");
    EXPECT_TRUE(second.IsArmed());
    EXPECT_TRUE(Logged(std::string("Not flipping plaque for player: ") + p.GetName() + " [1]\n"));
    EXPECT_EQ(plaque->GetCycle(), nullptr);
    EXPECT_EQ(Line(plaque->GetUpperText()), "Won");
    EXPECT_EQ(Line(plaque->GetLowerText()), "$10.00");
    EXPECT_TRUE(TextsShown(plaque));

    // Hiding a hidden plaque cues at once too.
    p.HideNetPlaque(nullptr);
    ASSERT_TRUE(RunUntilFlipped(plaque));
    zebScript idle;
    p.HideNetPlaque(&idle);
    EXPECT_TRUE(idle.IsArmed());
    EXPECT_EQ(plaque->GetCycle(), nullptr);
    EXPECT_TRUE(plaque->IsHidden());

    // A player without a figure gets no plaque; both requests cue at once.
    CasinoPlayer loose;
    loose.Init(-1, PLAYER_HUMAN_SHADOW);
    loose.InitPlaque();
    EXPECT_EQ(loose.netPlaque, nullptr) << "no name plaque to lie over";
    zebScript a, b;
    loose.ShowNetPlaque(&a, "Won", "$1.00");
    loose.HideNetPlaque(&b);
    EXPECT_TRUE(a.IsArmed());
    EXPECT_TRUE(b.IsArmed());
}

TEST_F(CasinoNetPlaqueTest, HidingDuringTheFlipInFlipsOutWithoutCueingTheFirst) {
    CasinoPlayer& p = Seated(1);
    CasinoNetPlaque* plaque = p.netPlaque;
    zebScript in, out;
    p.ShowNetPlaque(&in, "Won", "$10.00");
    h.RunTicks(1);
    p.HideNetPlaque(&out);
    EXPECT_NE(dynamic_cast<CasinoHideNetPlaqueCycle*>(plaque->GetCycle()), nullptr);
    ASSERT_TRUE(RunUntilFlipped(plaque));
    EXPECT_FALSE(in.IsArmed());
    EXPECT_TRUE(out.IsArmed());
    EXPECT_TRUE(plaque->IsHidden());
    EXPECT_TRUE(TextsHidden(plaque));
}

TEST_F(CasinoNetPlaqueTest, ClearingTheCharactersOrLeavingTheTableFreesIt) {
    CasinoPlayer& p = Seated(1);
    p.ShowNetPlaque(nullptr, "Won", "$10.00");
    h.RunTicks(1);
    Shell().ClearCharacters();
    EXPECT_EQ(p.netPlaque, nullptr);

    CasinoPlayer& q = Seated(2);
    ASSERT_NE(q.netPlaque, nullptr);
    LeaveTable();
    EXPECT_EQ(q.netPlaque, nullptr);

    // A player going away takes its plaque along.
    CasinoPlayer& r = Seated(1);
    ASSERT_NE(r.netPlaque, nullptr);
    {
        CasinoPlayer copy;
        copy.netPlaque = new CasinoNetPlaque;
        copy.netPlaque->ParamInit(CasinoNetPlaque::kView, 0, 0, 10, -1);
    }
    h.RunTicks(1);
}
