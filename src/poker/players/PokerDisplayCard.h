#pragma once
// One of the poker table's 52 cards on screen: its face (0 to 51: suit
// block x 13 + rank index; blocks spades, clubs, diamonds, hearts; ranks
// ace, two .. king), its count value and sort rank (set by the deck), and
// the actor that draws it face up or face down. The face is also the cel of
// the card picture, whose cel 53 is the back.

#include <cstdint>
#include <memory>

#include "engine/core/zebLifetime.h"
#include "engine/core/zebObject.h"
#include "engine/core/zebView.h"

constexpr int kPokerCardView = 100001;
constexpr int kPokerCardBackCel = 53;
constexpr int kPokerCardFaces = 52;
// A card shown face up, and a back dealt on top of the hand.
constexpr int kPokerCardFrontPriority = 100;
// A back dealt under the cards already shown.
constexpr int kPokerCardBackPriority = 9;

class CardView : public zebActor {};

class Card : public zebObject {
public:
    Card() = default;
    ~Card() override;
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    // Makes the actor if there is none: hidden, face cel 0, in its plane.
    void InitCardView();
    void ShowFront() { ShowFaceAt(true, kPokerCardFrontPriority); }
    void ShowBack(bool onTop) { ShowFaceAt(false, onTop ? kPokerCardFrontPriority : kPokerCardBackPriority); }
    // Face or back at a given priority: a dealt card goes straight to the
    // priority of its flight, since each change re-sorts the plane.
    void ShowFaceAt(bool faceUp, int priority);

    void SetValue(int face) { face_ = face; }
    int GetValue() const { return face_; }
    void SetSortRank(int rank) { sortRank_ = rank; }
    int GetSortRank() const { return sortRank_; }
    void SetCountValue(int count) { countValue_ = count; }
    int GetCountValue() const { return countValue_; }

    // The actor, or null before InitCardView and after its plane deleted it.
    CardView* GetView();

private:
    // Ace 11, two to ten their pips, court cards 10.
    int32_t countValue_ = 0;
    CardView* view_ = nullptr;
    std::unique_ptr<zebWatch> viewWatch_;
    // The rank index, the ace 13 (0 under lowball).
    int32_t sortRank_ = 0;
    int32_t face_ = 0;
};
