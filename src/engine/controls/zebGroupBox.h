#pragma once
// A frame around a group of controls: two one-pixel outlines of different
// colours, one pixel apart (an engraved line), optionally filled, with an
// optional title set into the top edge. The parts are rebuilt after every
// change of place, size or fill mode.

#include <cstdint>

#include "engine/core/zebFeature.h"
#include "engine/core/zebRect.h"

class zebText;
class zebGroupBox;

inline constexpr RGB DEFAULT_GREY{221, 221, 221};
inline constexpr RGB DEFAULT_LTGREY{251, 251, 251};
inline constexpr RGB DEFAULT_DKGREY{161, 161, 161};

// One of the two outlines; its top edge leaves a gap for the box's title.
class zebGroupBoxOutline : public zebRect {
public:
    explicit zebGroupBoxOutline(zebGroupBox* box) : box_(box) {}
    ~zebGroupBoxOutline() override;

    void Render(sRECT& clip) override;

private:
    zebGroupBox* box_;
};

class zebGroupBox : public zebFeature {
public:
    static constexpr int kTitleJustification = 36;  // centred across

    zebGroupBox() = default;
    ~zebGroupBox() override;

    void Init() override;
    void Posn(int x, int y) override;
    void SetPri(int priority) override;
    void Hide() override;
    void Show() override;
    void SetSize(int width, int height) override;

    void ParamInit(const char* title, int font, int width, int height, int x, int y, int priority, unsigned char r1,
                   unsigned char g1, unsigned char b1, unsigned char r2, unsigned char g2, unsigned char b2,
                   bool useInnerColor, int id);
    void SetText(const char* title);
    const char* GetText() const { return title_; }
    void SetFont(int font);
    int GetFont() const { return titleFont_; }
    void SetOutlineColor1(unsigned char r, unsigned char g, unsigned char b);
    void SetOutlineColor1(RGB c) { SetOutlineColor1(c.red, c.green, c.blue); }
    void SetOutlineColor2(unsigned char r, unsigned char g, unsigned char b);
    void SetOutlineColor2(RGB c) { SetOutlineColor2(c.red, c.green, c.blue); }
    void SetInnerColor(unsigned char r, unsigned char g, unsigned char b);
    void SetInnerColor(RGB c) { SetInnerColor(c.red, c.green, c.blue); }
    RGB GetInnerColor() const { return inner_; }
    RGB GetOutlineColor1() const { return outline1_; }
    RGB GetOutlineColor2() const { return outline2_; }
    void UseInnerColor(bool use);
    bool IsUsingInnerColor() const { return useInnerColor_ != 0; }
    void SetTextPri(int priority);
    void SetTextBackgroundColor(unsigned char r, unsigned char g, unsigned char b);
    void SetTextBackgroundColor(RGB c) { SetTextBackgroundColor(c.red, c.green, c.blue); }

    zebGroupBoxOutline* GetFrame1() const { return frame1_; }
    zebGroupBoxOutline* GetFrame2() const { return frame2_; }
    zebText* GetTitleText() const { return titleText_; }

private:
    // Title width from its flat width (plus 8, at most the box width - 15)
    // and height from its flat height.
    void SizeTitle();

    RGB inner_ = DEFAULT_GREY;
    RGB outline1_ = DEFAULT_LTGREY;
    RGB outline2_ = DEFAULT_DKGREY;
    zebGroupBoxOutline* frame1_ = nullptr;
    zebGroupBoxOutline* frame2_ = nullptr;
    zebText* titleText_ = nullptr;
    char* title_ = nullptr;
    int32_t titleFont_ = -1;
    int32_t useInnerColor_ = 1;
};
