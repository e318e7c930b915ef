#pragma once
// Plain drawn features: a rectangle with an optional fill and a one-pixel
// outline (or, in diagonal-line mode, a single corner-to-corner line), and a
// straight line between two points. Both repaint exactly the area that
// changes. The repaint rectangle a plane hands to Render is taken to
// include its right and bottom edges.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/zebFeature.h"

class zebRect : public zebFeature {
public:
    zebRect() = default;
    ~zebRect() override;

    void Posn(int x, int y) override;
    void Hide() override;
    void Show() override;
    void SetSize(int width, int height) override;
    void Render(sRECT& dirty) override;

    void ParamInit(int width, int height, int x, int y, int priority, int id);
    // A colour other than black turns the fill on; black turns it off.
    void SetInnerColor(RGB colour);
    void SetInnerColor(unsigned char r, unsigned char g, unsigned char b) { SetInnerColor(RGB{r, g, b}); }
    bool GetInnerColor(RGB* out) const;
    // Turns the outline on (black is a valid outline colour).
    void SetOutlineColor(RGB colour);
    void SetOutlineColor(unsigned char r, unsigned char g, unsigned char b) { SetOutlineColor(RGB{r, g, b}); }
    bool GetOutlineColor(RGB* out) const;
    void ClearOutlineColor() { outline_ = 0; }
    void SetAlpha(unsigned char alpha);
    unsigned char GetAlpha() const { return alpha_; }
    void SetTransferMode(int mode) { transferMode_ = mode; }
    int GetTransferMode() const { return transferMode_; }
    void SetDiagonalLineMode(bool on);
    void SetDiagonalLineModeAlt(bool on);
    bool IsFilled() const { return fill_ != 0; }
    bool HasOutline() const { return outline_ != 0; }
    void ExtendedMarkAsUpdated();
    void DrawDiagonalLine();

protected:
    sRECT ExtendedRect() const;

    int32_t fill_ = 0;
    int32_t outline_ = 0;
    RGB inner_;
    RGB outlineColour_;
    uint8_t alpha_ = 255;
    int32_t transferMode_ = 4;
    int32_t diagonal_ = 0;
    int32_t alternateDiagonal_ = 0;
};

class zebLine : public zebFeature {
public:
    zebLine() = default;
    ~zebLine() override;

    void Init() override { zebFeature::Init(); }
    void Hide() override;
    void Show() override;
    void Render(sRECT& dirty) override;
    // Repaints the rectangle with its right and bottom moved out by one, so
    // the line's last column and row are included.
    void MarkAsUpdated() override;
    virtual void ParamInit(int x0, int y0, int x1, int y1, int priority, int id);

    bool SetEndPoints(int x0, int y0, int x1, int y1);
    bool SetEndPoints(sPOINT start, sPOINT end) { return SetEndPoints(start.x, start.y, end.x, end.y); }
    sPOINT SetStartPoint(int x, int y);
    sPOINT SetStartPoint(sPOINT p) { return SetStartPoint(p.x, p.y); }
    sPOINT SetEndPoint(int x, int y);
    sPOINT SetEndPoint(sPOINT p) { return SetEndPoint(p.x, p.y); }
    sPOINT GetStartPoint(int* x, int* y) const;
    sPOINT GetEndPoint(int* x, int* y) const;
    bool ConfigureSize();
    bool IsPoint() const { return x0_ == x1_ && y0_ == y1_; }
    bool IsVertical() const { return x0_ == x1_ && y0_ != y1_; }
    bool IsHorizontal() const { return y0_ == y1_ && x0_ != x1_; }
    RGB SetColor(unsigned char r, unsigned char g, unsigned char b);
    RGB SetColor(RGB c) { return SetColor(c.red, c.green, c.blue); }
    RGB GetColor(unsigned char* r, unsigned char* g, unsigned char* b) const;
    unsigned char SetAlpha(unsigned char alpha);
    unsigned char GetAlpha() const { return alpha_; }
    int SetTransferMode(int mode);
    int GetTransferMode() const { return transferMode_; }
    // The part of the line inside clip (both inclusive); false when none.
    bool GetClippedLine(const sRECT& clip, sPOINT* start, sPOINT* end) const;

protected:
    RGBA DrawColour() const { return RGBA{colour_.red, colour_.green, colour_.blue, alpha_}; }

    RGB colour_;
    uint8_t alpha_ = 255;
    int32_t transferMode_ = 4;
    int32_t x0_ = 0;
    int32_t y0_ = 0;
    int32_t x1_ = 0;
    int32_t y1_ = 0;
};

// A frame of four one-pixel rectangles, one colour per side (top, right,
// bottom, left).
class FourSidedRect : public zebFeature {
public:
    FourSidedRect() = default;
    ~FourSidedRect() override;

    void Init() override;
    void Posn(int x, int y) override;
    void SetSize(int width, int height) override;
    void SetPri(int priority) override;
    void Show() override;
    void Hide() override;

    void SetSideColors(RGB top, RGB right, RGB bottom, RGB left);
    zebRect* Side(int i) const;

private:
    void PlaceSides();

    // A side may be deleted on its own (a plane emptying its cast); the
    // watches tell which ones are left to delete.
    zebRect* sides_[4] = {nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<zebWatch> watches_[4];
    RGB colours_[4];
};

// A horizontal or vertical line drawn as a band of one-pixel lines, one
// colour each; a sloped stroke draws as a plain line.
class zebStroke : public zebLine {
public:
    zebStroke() = default;

    void Init() override { zebLine::Init(); }
    void Render(sRECT& dirty) override;
    // The line's area widened by the band.
    void MarkAsUpdated() override;
    void ParamInit(const RGBA* colours, int count, int x0, int y0, int x1, int y1, int priority, int id);

private:
    std::vector<RGBA> band_;
};
