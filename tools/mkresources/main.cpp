// mkresources: makes the default resource pack from the sources in assets/
// and the DejaVu fonts.
//
//   mkresources --out DIR --strings DIR --fonts DIR [--speech DIR] [--preview DIR]
//
// The speech folder holds the characters' texts and, in its "dealer"
// folder, the table dealers' lines.
//
// Every file of the pack depends only on those inputs: the same sources
// give the same bytes.

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppearanceArt.h"
#include "BaccaratArt.h"
#include "RouletteArt.h"
#include "CrapsArt.h"
#include "BlackjackCharts.h"
#include "BlackjackDealerArt.h"
#include "BlackjackTableArt.h"
#include "CasinoDialogArt.h"
#include "ChipArt.h"
#include "CasinoLobby.h"
#include "CasinoShellScreens.h"
#include "FaceDialogArt.h"
#include "SettingsDialogArt.h"
#include "FacePieces.h"
#include "FontLibrary.h"
#include "Help.h"
#include "HallOfFameArt.h"
#include "HelpDialogArt.h"
#include "RoyalMatchArt.h"
#include "Fonts.h"
#include "Kit.h"
#include "Pack.h"
#include "Preview.h"
#include "Silhouettes.h"
#include "Sounds.h"
#include "DealerSpeech.h"
#include "Speech.h"
#include "Strings.h"
#include "StudArt.h"
#include "CaribbeanStudArt.h"
#include "PaiGowArt.h"
#include "TableFurnitureArt.h"
#include "KenoArt.h"
#include "HorseRacingArt.h"
#include "KenoLoungeArt.h"
#include "TextRaster.h"
#include "Views.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: mkresources --out DIR --strings DIR --fonts DIR [--speech DIR] [--preview DIR]\n");
    return 2;
}

// The stamp lists what the pack holds; it is written last, so a build that
// stopped half-way has no stamp and runs again.
void WriteStamp(const Pack& pack, const std::string& folder) {
    std::ofstream out(folder + "/" + kit::kStampFile, std::ios::binary | std::ios::trunc);
    for (const Pack::Entry& e : pack.Entries())
        out << (e.file.empty() ? "." : e.file) << ' ' << LooseName(e.type, e.number) << ' ' << e.bytes.size() << '\n';
    if (!out) throw std::runtime_error("cannot write the stamp file");
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, strings, fontFolder, speech, preview;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && hasValue) out = argv[++i];
        else if (std::strcmp(argv[i], "--strings") == 0 && hasValue) strings = argv[++i];
        else if (std::strcmp(argv[i], "--fonts") == 0 && hasValue) fontFolder = argv[++i];
        else if (std::strcmp(argv[i], "--speech") == 0 && hasValue) speech = argv[++i];
        else if (std::strcmp(argv[i], "--preview") == 0 && hasValue) preview = argv[++i];
        else return Usage();
    }
    if (out.empty() || strings.empty() || fontFolder.empty()) return Usage();

    try {
        Pack pack;
        {
            FontLibrary fonts(fontFolder);
            AddStrings(pack, ReadStringTables(strings));
            AddFonts(pack, fonts);
            AddViews(pack, fonts);
            AddTestProductViews(pack, fonts);
            AddFrontScreenViews(pack, fonts);
            AddBlackjackCharts(pack, fonts);
            AddCardViews(pack, fonts);
            AddPlaqueViews(pack);
            AddSignInViews(pack);
            AddCommentButtonViews(pack);
            AddFigureViews(pack);
            AddBlackjackDealerViews(pack);
            AddFacePieces(pack);
            AddFaceMakerViews(pack, fonts);
            AddSilhouetteViews(pack);
            AddFaceDialogViews(pack);
            AddCasinoShellScreens(pack, fonts);
            AddCasinoWizardPages(pack, fonts);
            AddSettingsDialogViews(pack);
            AddAppearanceDialogViews(pack, fonts);
            AddTableBackgrounds(pack, fonts);
            AddHelpDialogViews(pack, fonts);
            AddSounds(pack);
            if (!speech.empty()) AddSpeech(pack, speech);
            if (!speech.empty() && std::filesystem::is_directory(speech + "/dealer"))
                AddDealerSpeech(pack, speech + "/dealer");
            AddRevengeSounds(pack);
            AddCardSounds(pack);
            AddCasinoLobbyViews(pack, fonts);
            AddCasinoLobbySounds(pack);
            AddChipViews(pack, fonts);
            AddChipRackViews(pack, fonts);
            AddTableFurnitureViews(pack);
            AddKenoTicketViews(pack, fonts);
            AddTutorialPanelViews(pack);
            AddBlackjackTableViews(pack, fonts);
            AddBlackjackCardViews(pack, fonts);
            AddBlackjackPanelViews(pack);
            AddRoyalMatchTableViews(pack, fonts);
            AddBaccaratTableViews(pack, fonts);
            AddBaccaratScoreCardViews(pack, fonts);
            AddStudTableViews(pack, fonts);
            AddStudDealerViews(pack);
            AddStudSounds(pack);
            AddLetItRideViews(pack, fonts);
            AddCaribbeanStudViews(pack, fonts);
            AddCaribbeanStudSounds(pack);
            AddBigRaiseViews(pack, fonts);
            AddFourCardPokerViews(pack, fonts);
            AddCrapsViews(pack, fonts);
            AddHallOfFameViews(pack, fonts);
            AddCasinoMoneyDialogViews(pack, fonts);
            AddTournamentDialogViews(pack, fonts);
            AddNetPlaqueViews(pack);
            AddRouletteViews(pack, fonts);
            AddPaiGowViews(pack, fonts);
            AddPaiGowSounds(pack);
            AddCasinoDialogSounds(pack);
            AddHorseRacingViews(pack, fonts);
            AddHorseRacingSounds(pack);
            AddKenoLoungeViews(pack, fonts);
            AddKenoLoungeSounds(pack);
        }
        ReleaseFreeType();
        pack.Write(out);
        WriteHelpPage(out);
        if (!preview.empty()) {
            WritePreviews(pack, preview);
            WriteSilhouetteSheet(pack, preview);
            WriteChipPreview(pack, preview);
            WriteBlackjackDealerPreview(pack, preview);
            WriteHorseRacingPreview(pack, preview.c_str());
        }
        WriteStamp(pack, out);
        cairo_debug_reset_static_data();
        std::printf("mkresources: %zu resources, %zu bytes, in %s\n", pack.Entries().size(), pack.TotalBytes(),
                    out.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkresources: %s\n", e.what());
        return 1;
    }
    return 0;
}
