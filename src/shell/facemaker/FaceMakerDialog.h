#pragma once
// The face maker: a full-screen dialog in which the user builds a face from
// the face-maker pieces: a tab per piece type, pages of twelve previews,
// buttons to move, centre and remove the current piece, four skin tones, a
// random face, a new face, saving and loading. The face is drawn large on
// the dialog.
//
// Files: FaceMakerDialog.cpp (building, clicks, tabs), FaceMakerPages.cpp
// (piece types, pages and previews), FaceMakerEditing.cpp (face edits),
// FaceMakerSaving.cpp (save question, versions, loading).

#include <cstdint>
#include <memory>
#include <string>

#include "cards/CharacterIDs.h"
#include "cards/FaceInfo.h"
#include "engine/controls/zebDialog.h"

class Character;
class FMResourceManager;
class FaceMakerFace;
class PieceSelectButton;
class Player;
class zebButton;
class zebRadioButtonGroup;
class zebView;

class FaceMakerDialog : public zebDialogBox {
public:
    // Control IDs.
    static constexpr int kRandomButton = 1000;
    static constexpr int kRemoveButton = 1001;
    static constexpr int kCenterButton = 1002;
    static constexpr int kNewButton = 1003;
    static constexpr int kHelpButton = 1004;
    static constexpr int kLoadButton = 1005;
    static constexpr int kSaveButton = 1006;
    static constexpr int kCloseButton = 1007;
    static constexpr int kPrevPageButton = 1008;
    static constexpr int kNextPageButton = 1009;
    static constexpr int kMoveUpButton = 1010;  // up, down, left, right: 1010 to 1013
    static constexpr int kSkinToneButton = 1014;  // tones 0 to 3: 1014 to 1017
    static constexpr int kTabGroup = 1018;
    static constexpr int kPageGroup = 1020;
    static constexpr int kPairLeft = 1021;
    static constexpr int kPairRight = 1022;
    static constexpr int kPairBoth = 1023;
    static constexpr int kVoiceList = 1024;
    static constexpr int kVoiceSample = 1025;
    static constexpr int kPairGroup = 1026;
    static constexpr int kFirstTab = 1027;  // 1027 + piece type
    static constexpr int kFirstPageButton = 1139;
    static constexpr int kNumPageButtons = 21;
    static constexpr int kFirstSlotFrame = 1239;
    static constexpr int kSlotsPerPage = 12;
    static constexpr int kPageTextID = 1260;
    static constexpr int kPieceGroupID = 1261;
    static constexpr int kBackgroundView = 2000017;
    static constexpr int kIndicatorView = 2000094;
    static constexpr int kPairDecorationView = 2000095;
    static constexpr int kSlotFrameView = 2000080;
    static constexpr int kPieceButtonView = 2000037;
    static constexpr int kPageButtonView = 2000077;
    static constexpr int kVoiceMenu = 5008;
    static constexpr int kFirstVoiceItem = 100031;  // + the voice's CIDEnum
    static constexpr int kFaceX = 270;
    static constexpr int kFaceY = 298;
    // The question before an action that would lose the face: random, new,
    // load or close; -1 is the save button.
    static constexpr int kSaveButtonAction = -1;

    // Takes the piece lists; an empty or null name starts a new face.
    FaceMakerDialog(FMResourceManager* pieces, const char* faceFile);
    ~FaceMakerDialog() override;

    void Init() override;
    // Shows the plane and redraws the face.
    void Show();
    void DoClick(int id) override;
    void SelectedStateChanged(int id) override;
    void HandleMenuItemSelection(int item, int menu) override;
    void HandleEvent(zebEvent& event) override;

    // ---- piece types and pages (FaceMakerPages.cpp) ----
    void SetCurPieceType(int type);
    // The list position of the face's piece of a type (-1: the current
    // type); -1 when the face has none.
    int GetPiecePosnInList(int type) const;
    bool IsCurPieceType(int type) const { return curPieceType_ == type; }
    bool IsCurPieceTypeAPair() const;
    int GetCurPieceType() const { return curPieceType_; }
    int GetCurPosition() const { return curPosition_; }
    int GetCurPage() const { return page_; }
    int GetNumPages() const;
    void SetPage(int forward);
    void UpdateDisplay(int first, bool keepPage);
    void UpdatePageButtons();
    void ConfigureDisplay();
    // The pair mode: kPairLeft, kPairRight or kPairBoth.
    int GetPairMode() const;

    // ---- face edits (FaceMakerEditing.cpp) ----
    void SetSkinTone(int tone);
    void ResetFace();
    void NewFace();
    void MakeRandomFace();
    void ClearCurPiece();
    void CenterCurPiece();
    // 0 up, 1 right, 2 down, 3 left.
    void MoveCurPiece(int direction);
    bool CanMoveCurrentPiece() const;
    void EnablePosnButtons();
    bool WillPieceStayInBounds(int direction, int piece) const;
    bool SelectedBothPieces() const;
    // A slot's preview put on the face (the piece buttons call this).
    void AddPieceToFace(const PieceSelectButton& button);
    void UnselectSlotFrames();
    void Exit();

    // ---- saving and loading (FaceMakerSaving.cpp) ----
    // True when the action may go on.
    bool SaveFace(bool ask, int action);
    bool SaveFaceContinued(bool newVersion);
    bool SaveFaceContinuedFurther(const char* name);
    // "%07d.fac", 0 to 999; false (after a message) when all are used.
    bool GetNextUnusedFileName(std::string& name);
    bool LoadFace(const char* name);
    void ShowWhichFaceVersionDialog(int action);
    void DeleteWhichFaceVersionDialog();
    void ShowLoadFaceDialog();
    // With a name the face is loaded first; then the load dialog closes.
    void DeleteLoadFaceDialog(const char* name);

    // ---- state ----
    FaceMakerFace* GetFace() const { return face_; }
    const FACEINFO& GetFaceInfo() const;
    const char* GetFaceFileName() const { return faceFileName_.c_str(); }
    const FACEINFO& GetSavedRecord() const { return savedRecord_; }
    const FACEINFO& GetRandomRecord() const { return randomRecord_; }
    Player* GetModelPlayer() const { return modelPlayer_; }
    Character* GetModelFigure() const { return model_.get(); }
    const FMResourceManager& Pieces() const { return *pieces_; }
    PieceSelectButton* GetPieceButton(int slot) const;
    // The voice chosen in the voice list; the first male voice without one.
    CIDEnum GetSelectedVoice() const;

private:
    void InitButtons();
    void InitSlotFrames();
    void UpdatePageAdvanceButtons();
    void UpdateSkinTone();
    void UnselectPieceButtons();
    int Torso() const;
    void SetPiece(int type, int number);
    void SelectVoice(CIDEnum voice);
    void ShowHelp();
    zebRadioButtonGroup* PairGroup();
    zebRadioButtonGroup* SlotFrames();

    std::string faceFileName_;
    Player* modelPlayer_ = nullptr;
    std::unique_ptr<Character> model_;  // the model player's figure
    FaceMakerFace* face_ = nullptr;
    FACEINFO savedRecord_{};
    FACEINFO randomRecord_{};
    int32_t curPieceType_ = FMP_TORSO;
    int32_t curPosition_ = -1;
    int8_t page_ = 0;
    zebButton* prevPage_ = nullptr;
    zebButton* nextPage_ = nullptr;
    zebButton* moveButtons_[4] = {};
    zebView* indicator_ = nullptr;
    zebButton* skinTones_[4] = {};
    zebRadioButtonGroup* tabs_ = nullptr;
    zebRadioButtonGroup* pageButtons_ = nullptr;
    int32_t firstPageLabel_ = 1;
    zebRadioButtonGroup* slotFrames_ = nullptr;
    zebRadioButtonGroup* pairGroup_ = nullptr;
    zebView* pairDecoration_ = nullptr;
    zebRadioButtonGroup* pieceGroup_ = nullptr;
    PieceSelectButton* pieceButtons_[kSlotsPerPage] = {};
    std::unique_ptr<FMResourceManager> pieces_;
};

// The open face maker, or null.
extern FaceMakerDialog* faceMakerDialog;
