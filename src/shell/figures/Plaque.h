#pragma once
// The name plate under a figure: the player's name and a score line, a
// flash while it is the player's turn, a game-piece indicator beside it and
// up to three small tags with pop-up help.

#include <array>
#include <cstdint>

#include "engine/core/zebView.h"
#include "engine/controls/zebPlaneControlsPart.h"

class Character;
class PlaqueTag;
class zebRect;
class zebText;
class zebPlane;

class Plaque : public zebProp {
public:
    static constexpr int kMaxTags = 3;

    Plaque(Character* character, zebPlane* plane);
    ~Plaque() override;

    void Init() override;
    void SetPri(int priority) override;
    void Hide() override;
    void Doit() override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;

    // Shows the plate with `view`, or the room's when 0.
    void Show(int view);
    using zebProp::Show;

    // The tag's slot, or -1 (its view already there, or no slot free).
    int AddPlaqueTag(int view, int cel, const char* helpText);
    void RemovePlaqueTags(int view);
    void ClearPlaqueTags();
    void ShowPlaqueTags();

    Character* GetCharacter() const { return character_; }
    zebText* GetNameText() const { return nameText_.Get(); }
    zebText* GetScoreText() const { return scoreText_.Get(); }
    zebView* GetIndicator() const { return indicator_.Get(); }
    PlaqueTag* GetTag(int slot) const;
    bool IsFlashOn() const { return flashOn_ != 0; }

private:
    Character* character_;
    int32_t flashOn_ = 0;
    // Held with a watch: emptying the plane may delete them first.
    zebOwnedPart<zebText> nameText_;
    zebOwnedPart<zebText> scoreText_;
    zebOwnedPart<zebView> indicator_;
    std::array<PlaqueTag*, kMaxTags> tags_{};
    uint32_t lastFlip_ = 0;
};

// A small icon on a plate; its help text pops up while the mouse is on it.
class PlaqueTag : public zebView {
public:
    static constexpr int kHelpWidth = 125;

    explicit PlaqueTag(Plaque* plaque);
    ~PlaqueTag() override;

    void InitTag(int view, const char* helpText);
    void HandleMouseMove(zebEvent& event) override;
    void Hide() override;
    void Show() override;
    void ShowHelp();
    void HideHelp();

    zebRect* GetHelpBox() const { return helpBox_; }
    zebText* GetHelpText() const { return helpText_; }
    // The help box's height for a text of that length.
    static int HelpHeight(int length) { return length / 23 * 20 + 20; }

private:
    Plaque* plaque_;
    zebRect* helpBox_ = nullptr;
    zebText* helpText_ = nullptr;
};
