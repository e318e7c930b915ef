// The video blackjack machines' strategy charts, Classic and Super, painted
// from the very cells each machine advises by, under the game's own picture
// numbers. The marker ringing a cell is the table game's.

#include <string>

#include "mkresources/tables/BlackjackCharts.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/videomachines/VideoBlackjackArt.h"
#include "games/videoblackjack/VideoBlackjackCharts.h"

void AddVideoBlackjackCharts(Pack& pack, FontLibrary& fonts) {
    for (bool super : {false, true}) {
        for (const VBChartPicture& p : kVBChartPictures) {
            const std::string title = std::string(super ? "Super: " : "Classic: ") + p.title;
            BlackjackChartSheet sheet{title.c_str(), p.rows, {}, [&p, super](int row, int column) {
                                          return VBChartCellLetter(super, p.kind, p.row[row].firstChartRow, column);
                                      }};
            for (int r = 0; r < p.rows; ++r) sheet.labels[r] = p.row[r].label;
            AddKitSprite(pack, VBChartPictureNumber(super, p.kind), OneCel(PaintBlackjackChart(fonts, sheet)));
        }
    }
}
