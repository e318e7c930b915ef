#pragma once
// The hall of fame's wall: ten plaques in two columns of five, each with
// the category, the holder's name, the amount or count, the game (when the
// category records one), the date and the holder's portrait (a made face,
// a shadow, or a computer character). Modal; any mouse-down or Escape
// closes it through the hall of fame that opened it.

#include <memory>

#include "casino/money/HallOfFameFile.h"
#include "engine/controls/zebDialog.h"

class FaceMakerFace;
class HallOfFame;
class Player;
class zebView;

class CasinoHallOfFameDialog : public zebDialogBox {
public:
    static constexpr int kBackgroundView = 3207406;
    static constexpr int kFramesView = 3207407;
    static constexpr int kWallView = 3207408;
    static constexpr int kPlaqueView = 3207409;

    explicit CasinoHallOfFameDialog(HallOfFame& owner);
    ~CasinoHallOfFameDialog() override;

    void Init() override;
    void HandleEvent(zebEvent& event) override;
    // Puts the faces and shadows up, then shows the wall.
    void Show();
    void ShowFaces();
    void AddPlaque(int category);

    // The hall of fame is going away first; the dialog then closes alone.
    void ForgetOwner() { owner_ = nullptr; }
    bool IsClosing() const { return closeFlag != 0; }
    FaceMakerFace* GetFace(int category) const;
    zebView* GetShadowView(int category, bool upper) const;
    Player* GetPortraitPlayer(int category) const;

    // Where category i's plaque and portrait sit.
    static int PlaqueY(int category);
    static int PortraitX(int category);
    static int PortraitY(int category);

private:
    void AddPortrait(int category, const HallOfFameRecord& record);
    void AddComputerPortrait(int category, const HallOfFameRecord& record);

    HallOfFame* owner_;
    int closeFlag = 0;
    FaceMakerFace* faces[HOF_NUM_RECORDS] = {};
    zebView* shadowViews[HOF_NUM_RECORDS] = {};
    zebView* upperShadowViews[HOF_NUM_RECORDS] = {};
    std::unique_ptr<Player> players[HOF_NUM_RECORDS];
};
