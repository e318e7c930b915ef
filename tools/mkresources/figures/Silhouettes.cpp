// Puts every shadow figure into the pack, and draws their contact sheet.

#include "mkresources/figures/Silhouettes.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/Preview.h"
#include "mkresources/core/SpriteEncoder.h"
#include "platform/pixels/Tex.h"
#include "casino/shell/CasinoShadowTable.h"
#include "shell/ShadowTable.h"

namespace silhouettes {

// Gathers the shadow figures' view numbers, stores each figure's sprite in the pack and paints PNG
// sheets of the result. The numbers from the three shadow tables go into one sorted set, and a
// view counts as a mirror when some row pairs it as west with the number just below it as east.
// Both public functions walk that same ascending list: AddSilhouetteViews draws or mirrors the
// cels, and WriteSilhouetteSheet decodes them again from the pack, so it shows only figures that
// were added before it runs.
std::vector<SilhouetteView> SilhouetteViews() {
    std::set<int> turning, views;
    auto take = [&](const tag_ZarvoShadow& s) {
        views.insert(s.east);
        views.insert(s.west);
        if (s.west == s.east + 1) turning.insert(s.east);
    };
    for (const tag_ZarvoShadow& s : gShadowViews) take(s);
    for (const tag_ZarvoShadow& s : gEasterShadowViews) take(s);
    // The casino's guests turn: a view the extra figures name alone is the
    // other facing of the guest before it.
    for (const tag_ZarvoShadow& s : kCasinoShadows) take(s);
    // The corn's view: its blink list names it though no table row does.
    views.insert(1012065);
    std::vector<SilhouetteView> out;
    for (int v : views) out.push_back({v, turning.count(v - 1) != 0});
    return out;
}

}  // namespace silhouettes

// Relies on the ascending order of the list: a mirrored view's east partner is itself in the set,
// one number lower, so it is the view handled just before. With a row of east 10 and west 11, view
// 11 is built from the cels left by view 10.
void AddSilhouetteViews(Pack& pack) {
    using namespace silhouettes;
    std::vector<Image> previous;
    for (const SilhouetteView& v : SilhouetteViews()) {
        std::vector<Image> cels;
        // Mirroring cel by cel keeps their order, so the body stays last.
        if (v.mirrorOfPrevious) {
            for (const Image& cel : previous) cels.push_back(Mirrored(cel));
        } else {
            cels = DrawCritterCels(v.view);
            // An empty result is how the playful figures decline a view; any such view is drawn as
            // a person.
            if (cels.empty()) cels = DrawPersonCels(v.view, kPersonHeadCels);
        }
        // The copy has to come before the encoder call, which moves the cels away.
        previous = cels;
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, v.view, EncodeSprite(std::move(cels)));
    }
}

namespace {

// Works in whole canvas pixels, so callers paint it before they scale the context; under a scale
// of 2 the gradient's centre would move off the middle.
void SheetBackground(Canvas& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.Width() / 2.0, c.Height() / 2.0, 10, c.Width() / 2.0,
                                                     c.Height() / 2.0, std::max(c.Width(), c.Height()) * 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0, 32 / 255.0, 130 / 255.0, 76 / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 8 / 255.0, 58 / 255.0, 34 / 255.0);
    cairo_set_source(c.cr(), p);
    cairo_paint(c.cr());
    // The context holds its own reference to the source pattern, so this gives up only the one
    // from its creation.
    cairo_pattern_destroy(p);
}

// Gives each chosen figure a row and each of its head cels a column, with the body drawn over
// every head.
void WriteCelRows(const std::vector<std::pair<int, std::vector<Image>>>& figures, const std::vector<size_t>& chosen,
                  const std::string& path) {
    using namespace silhouettes;
    // The count includes the body, hence one column fewer than cels: five cels give 4 * 100 * 2 =
    // 800 pixels. Starting at 2 keeps the sheet one column wide even when nothing is chosen.
    size_t most = 2;
    for (size_t i : chosen) most = std::max(most, figures[i].second.size());
    Canvas c(static_cast<int>(most - 1) * kWidth * 2, std::max<int>(1, static_cast<int>(chosen.size())) * kHeight * 2);
    SheetBackground(c);
    cairo_scale(c.cr(), 2, 2);
    for (size_t r = 0; r < chosen.size(); ++r) {
        const auto& cels = figures[chosen[r]].second;
        // Written as k + 1 < size because size() - 1 would wrap round for an empty list.
        for (size_t k = 0; k + 1 < cels.size(); ++k) {
            c.DrawImage(cels[k], static_cast<double>(k) * kWidth, static_cast<double>(r) * kHeight);
            c.DrawImage(cels.back(), static_cast<double>(k) * kWidth, static_cast<double>(r) * kHeight);
        }
    }
    cairo_surface_write_to_png(cairo_get_target(c.cr()), path.c_str());
}

}  // namespace

void WriteSilhouetteSheet(const Pack& pack, const std::string& folder) {
    using namespace silhouettes;
    std::filesystem::create_directories(folder);
    std::vector<std::pair<int, std::vector<Image>>> figures;
    // A view without a texture entry in the pack is left out, so positions in figures may differ
    // from positions in the view list.
    for (const SilhouetteView& v : SilhouetteViews())
        for (const Pack::Entry& e : pack.Entries())
            if (e.type == kResTEX && e.number == v.view) figures.push_back({v.view, DecodeCels(e)});
    // Every figure at rest: head cel 0 under its body, as a seat shows it.
    const int columns = 14;
    // Rounds up so a part-filled last row gets its space: 30 figures give 43 / 14 = 3 rows.
    const int rows = static_cast<int>((figures.size() + columns - 1) / columns);
    {
        Canvas c(columns * kWidth, rows * kHeight);
        SheetBackground(c);
        for (size_t i = 0; i < figures.size(); ++i) {
            const auto& cels = figures[i].second;
            const int x = static_cast<int>(i % columns) * kWidth, y = static_cast<int>(i / columns) * kHeight;
            c.DrawImage(cels.front(), x, y);
            c.DrawImage(cels.back(), x, y);
        }
        cairo_surface_write_to_png(cairo_get_target(c.cr()), (folder + "/silhouettes.png").c_str());
    }
    // Pages at twice the size, for a closer look.
    const int pageColumns = 7, pageRows = 3;
    // Each page takes 21 figures: 50 figures make three pages, the last with eight.
    for (size_t first = 0, page = 1; first < figures.size(); first += pageColumns * pageRows, ++page) {
        Canvas c(pageColumns * kWidth * 2, pageRows * kHeight * 2);
        SheetBackground(c);
        cairo_scale(c.cr(), 2, 2);
        for (size_t i = first; i < figures.size() && i < first + pageColumns * pageRows; ++i) {
            const auto& cels = figures[i].second;
            // Counted from the page's first figure, so figure 25 on the page starting at 21 lands
            // in column 4 of row 0.
            const int x = static_cast<int>((i - first) % pageColumns) * kWidth;
            const int y = static_cast<int>((i - first) / pageColumns) * kHeight;
            c.DrawImage(cels.front(), x, y);
            c.DrawImage(cels.back(), x, y);
        }
        cairo_surface_write_to_png(cairo_get_target(c.cr()),
                                   (folder + "/silhouettes-page" + std::to_string(page) + ".png").c_str());
    }
    // Every cel, one figure a row, at twice the size: the playful figures,
    // then a few people.
    std::vector<size_t> playful, people;
    for (size_t i = 0; i < figures.size(); ++i) {
        // Sorted by cel count alone: more than four heads and a body means playful, and the rest
        // are sampled by their position among all figures.
        if (figures[i].second.size() > kPersonHeadCels + 1) playful.push_back(i);
        // A few people, with the two whose list glances aside.
        else if (i % 17 == 0 || figures[i].first == 1012041 || figures[i].first == 1012042) people.push_back(i);
    }
    WriteCelRows(figures, playful, folder + "/silhouette-cels-playful.png");
    WriteCelRows(figures, people, folder + "/silhouette-cels-people.png");
}
