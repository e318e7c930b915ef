// mkresources: makes the default resource pack from the sources in assets/
// and the DejaVu fonts.
//
//   mkresources --out DIR --strings DIR --fonts DIR [--speech DIR] [--preview DIR]
//               [--jobs N] [--backwards] [--timings]
//
// The speech folder holds the characters' texts and, in its "dealer"
// folder, the table dealers' lines.
//
// Every file of the pack depends only on those inputs: the same sources
// give the same bytes, whatever the number of worker processes (--jobs, by
// default one for each processor this process may use) and the order the
// steps are handed out in (--backwards: last first). --timings prints how
// long each step took.

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mkresources/videomachines/VideoPokerArt.h"
#include "mkresources/shell/AppearanceArt.h"
#include "mkresources/tables/BaccaratArt.h"
#include "mkresources/tables/RouletteArt.h"
#include "mkresources/tables/CrapsArt.h"
#include "mkresources/tables/BlackjackCharts.h"
#include "mkresources/tables/BlackjackDealerArt.h"
#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/casino/CasinoDialogArt.h"
#include "mkresources/casino/ChipArt.h"
#include "mkresources/casino/CasinoLobby.h"
#include "mkresources/casino/CasinoShellScreens.h"
#include "mkresources/figures/FaceDialogArt.h"
#include "mkresources/shell/SettingsDialogArt.h"
#include "mkresources/figures/FacePieces.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/kit/Help.h"
#include "mkresources/casino/HallOfFameArt.h"
#include "mkresources/shell/HelpDialogArt.h"
#include "mkresources/tables/RoyalMatchArt.h"
#include "mkresources/kit/Fonts.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/core/Preview.h"
#include "mkresources/shell/RewardsPrices.h"
#include "mkresources/shell/SavesScoresRewardsArt.h"
#include "mkresources/figures/Silhouettes.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/sound/DealerSpeech.h"
#include "mkresources/sound/Speech.h"
#include "mkresources/core/StepRunner.h"
#include "mkresources/core/Strings.h"
#include "mkresources/tables/StudArt.h"
#include "mkresources/tables/CaribbeanStudArt.h"
#include "mkresources/tables/PaiGowArt.h"
#include "mkresources/poker/PokerTagArt.h"
#include "mkresources/poker/PokerTournamentLobbyArt.h"
#include "mkresources/poker/PokerMarkerArt.h"
#include "mkresources/poker/PokerHomePanelArt.h"
#include "mkresources/poker/PokerPanelArt.h"
#include "mkresources/poker/PokerTableArt.h"
#include "mkresources/poker/PokerTournamentDialogArt.h"
#include "mkresources/casino/TableFurnitureArt.h"
#include "mkresources/lounges/KenoArt.h"
#include "mkresources/lounges/HorseRacingArt.h"
#include "mkresources/lounges/KenoLoungeArt.h"
#include "mkresources/slots/SlotArt.h"
#include "mkresources/slots/VideoSlotStandaloneArt.h"
#include "mkresources/slots/VideoSlotArt.h"
#include "mkresources/videomachines/VPMultiArt.h"
#include "mkresources/videomachines/VideoBlackjackArt.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Views.h"
#include "mkresources/winanim/WinAnimArt.h"

namespace {

// Builds the whole resource pack from the command line. The main function reads the options, lists
// the steps that make resources, and has RunSteps carry them out into one Pack, which is then
// written to the output folder. The help page and the optional previews follow, and the stamp file
// closes the run, so the order after the steps matters. A bad command line prints the usage text
// and ends with 2, an exception caught during the build ends with 1, and success ends with 0.
int Usage() {
    std::fprintf(stderr,
                 "usage: mkresources --out DIR --strings DIR --fonts DIR [--speech DIR] [--preview DIR]\n"
                 "                   [--jobs N] [--backwards] [--timings]\n");
    return 2;
}

// A resource's bytes in sixteen hex digits (FNV-1a): enough to tell which
// resource changed between two packs.
std::string Digest(const std::vector<uint8_t>& bytes) {
    // The start value and the multiplier are the standard 64-bit FNV-1a ones. Changing either, or
    // swapping the exclusive-or and the multiplication, would change the digests in the stamp
    // although no resource had changed. An empty resource gives the start value itself,
    // cbf29ce484222325.
    uint64_t h = 14695981039346656037ull;
    // The product is meant to overflow: unsigned arithmetic keeps the low 64 bits, which is what
    // the hash asks for.
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    // Sixteen digits and the closing zero. The format pads with leading zeros, so the digest has
    // the same width whatever its value.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// The stamp lists what the pack holds, a line for each resource: its file,
// name, size and digest. It is written last, so a build that stopped
// half-way has no stamp and runs again.
void WriteStamp(const Pack& pack, const std::string& folder) {
    // Binary mode stops line ends from being translated on platforms that do so, which keeps the
    // stamp's bytes the same. Opening with truncation drops whatever an earlier stamp held.
    std::ofstream out(folder + "/" + kit::kStampFile, std::ios::binary | std::ios::trunc);
    // Lines follow the order of the pack's entries. An entry without a file name, or of the named
    // kind, gets a dot in the first column, so the column is never left blank.
    for (const Pack::Entry& e : pack.Entries())
        out << (e.file.empty() || e.kind == Pack::Kind::Named ? "." : e.file) << ' ' << EntryName(e) << ' '
            << e.bytes.size() << ' ' << Digest(e.bytes) << '\n';
    // A failed open or a failed write leaves the stream in an error state that later output does
    // not clear, so one test after the loop covers both. The exception ends up in main's handler,
    // which reports it and returns 1.
    if (!out) throw std::runtime_error("cannot write the stamp file");
}

}  // namespace

// The work falls into three parts: reading the options, building the list of steps, and running
// them and writing the results. Nothing is drawn or written before the options have been accepted.
int main(int argc, char** argv) {
    std::string out, strings, fontFolder, speech, preview;
    StepOptions options;
    // The default follows the processors but stops at 16: four processors give 4 jobs and
    // thirty-two give 16. An explicit --jobs replaces this value and may go higher, up to 256.
    options.jobs = std::min(UsableProcessors(), 16);
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but stands last fails its own test, matches none of the
        // others and so ends in the usage text. Otherwise the next argument is taken as the value,
        // whatever it looks like, and the index moves past it.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && hasValue) out = argv[++i];
        else if (std::strcmp(argv[i], "--strings") == 0 && hasValue) strings = argv[++i];
        else if (std::strcmp(argv[i], "--fonts") == 0 && hasValue) fontFolder = argv[++i];
        else if (std::strcmp(argv[i], "--speech") == 0 && hasValue) speech = argv[++i];
        else if (std::strcmp(argv[i], "--preview") == 0 && hasValue) preview = argv[++i];
        else if (std::strcmp(argv[i], "--jobs") == 0 && hasValue) {
            // The end pointer shows where the number stopped, which is how trailing characters are
            // noticed.
            char* end = nullptr;
            const long jobs = std::strtol(argv[++i], &end, 10);
            // The index has already moved on, so this looks at the value and not at the option.
            // Text such as \"8x\" is refused because the end pointer is not at the closing zero,
            // and an empty value is refused by the first test. A number too large for long comes
            // back as the largest long and fails the limit of 256.
            if (*argv[i] == '\0' || *end != '\0' || jobs < 1 || jobs > 256) return Usage();
            // The range test above makes the narrowing to int lossless.
            options.jobs = static_cast<int>(jobs);
        } else if (std::strcmp(argv[i], "--backwards") == 0) options.backwards = true;
        else if (std::strcmp(argv[i], "--timings") == 0) options.timings = true;
        else return Usage();
    }
    // The output, strings and fonts folders are required. The speech and preview folders may be
    // left out: without the first no spoken lines are made, and without the second no previews are
    // written.
    if (out.empty() || strings.empty() || fontFolder.empty()) return Usage();

    // Each step makes its resources from the inputs alone: no step reads
    // what another left behind, so the steps may run in any order, on any
    // worker.
    std::vector<Step> steps = {
        {"AddStrings", [&](Pack& p, FontLibrary&) { AddStrings(p, ReadStringTables(strings)); }},
        {"AddFonts", [&](Pack& p, FontLibrary& fonts) { AddFonts(p, fonts); }},
        {"AddViews", [&](Pack& p, FontLibrary& fonts) { AddViews(p, fonts); }},
        {"AddTestProductViews", [&](Pack& p, FontLibrary& fonts) { AddTestProductViews(p, fonts); }},
        {"AddFrontScreenViews", [&](Pack& p, FontLibrary& fonts) { AddFrontScreenViews(p, fonts); }},
        {"AddBlackjackCharts", [&](Pack& p, FontLibrary& fonts) { AddBlackjackCharts(p, fonts); }},
        {"AddCardViews", [&](Pack& p, FontLibrary& fonts) { AddCardViews(p, fonts); }},
        {"AddPlaqueViews", [&](Pack& p, FontLibrary&) { AddPlaqueViews(p); }},
        {"AddSignInViews", [&](Pack& p, FontLibrary&) { AddSignInViews(p); }},
        {"AddCommentButtonViews", [&](Pack& p, FontLibrary&) { AddCommentButtonViews(p); }},
        {"AddFigureViews", [&](Pack& p, FontLibrary&) { AddFigureViews(p); }},
        {"AddBlackjackDealerViews", [&](Pack& p, FontLibrary&) { AddBlackjackDealerViews(p); }},
        {"AddFacePieces", [&](Pack& p, FontLibrary&) { AddFacePieces(p); }},
        {"AddFaceMakerViews", [&](Pack& p, FontLibrary& fonts) { AddFaceMakerViews(p, fonts); }},
        {"AddSilhouetteViews", [&](Pack& p, FontLibrary&) { AddSilhouetteViews(p); }},
        {"AddFaceDialogViews", [&](Pack& p, FontLibrary&) { AddFaceDialogViews(p); }},
        {"AddCasinoShellScreens", [&](Pack& p, FontLibrary& fonts) { AddCasinoShellScreens(p, fonts); }},
        {"AddCasinoWizardPages", [&](Pack& p, FontLibrary& fonts) { AddCasinoWizardPages(p, fonts); }},
        {"AddSettingsDialogViews", [&](Pack& p, FontLibrary&) { AddSettingsDialogViews(p); }},
        {"AddAppearanceDialogViews", [&](Pack& p, FontLibrary& fonts) { AddAppearanceDialogViews(p, fonts); }},
        {"AddTableBackgrounds", [&](Pack& p, FontLibrary& fonts) { AddTableBackgrounds(p, fonts); }},
        {"AddHelpDialogViews", [&](Pack& p, FontLibrary& fonts) { AddHelpDialogViews(p, fonts); }},
        {"AddSounds", [&](Pack& p, FontLibrary&) { AddSounds(p); }},
        {"AddDealerSpeech",
         [&](Pack& p, FontLibrary&) {
             // The step stays in the list even when it has nothing to do, because its name marks
             // the place where the speaker steps are inserted below. A missing speech folder or a
             // missing dealer folder is not an error and just adds no lines. The lambdas of this
             // list refer to main's own variables, which outlive the run of the steps.
             if (!speech.empty() && std::filesystem::is_directory(speech + "/dealer"))
                 AddDealerSpeech(p, speech + "/dealer");
         }},
        {"AddRevengeSounds", [&](Pack& p, FontLibrary&) { AddRevengeSounds(p); }},
        {"AddCardSounds", [&](Pack& p, FontLibrary&) { AddCardSounds(p); }},
        {"AddCasinoLobbyViews", [&](Pack& p, FontLibrary& fonts) { AddCasinoLobbyViews(p, fonts); }},
        {"AddCasinoLobbySounds", [&](Pack& p, FontLibrary&) { AddCasinoLobbySounds(p); }},
        {"AddChipViews", [&](Pack& p, FontLibrary& fonts) { AddChipViews(p, fonts); }},
        {"AddChipRackViews", [&](Pack& p, FontLibrary& fonts) { AddChipRackViews(p, fonts); }},
        {"AddTableFurnitureViews", [&](Pack& p, FontLibrary&) { AddTableFurnitureViews(p); }},
        {"AddKenoTicketViews", [&](Pack& p, FontLibrary& fonts) { AddKenoTicketViews(p, fonts); }},
        {"AddTutorialPanelViews", [&](Pack& p, FontLibrary&) { AddTutorialPanelViews(p); }},
        {"AddBlackjackTableViews", [&](Pack& p, FontLibrary& fonts) { AddBlackjackTableViews(p, fonts); }},
        {"AddBlackjackCardViews", [&](Pack& p, FontLibrary& fonts) { AddBlackjackCardViews(p, fonts); }},
        {"AddBlackjackPanelViews", [&](Pack& p, FontLibrary&) { AddBlackjackPanelViews(p); }},
        {"AddRoyalMatchTableViews", [&](Pack& p, FontLibrary& fonts) { AddRoyalMatchTableViews(p, fonts); }},
        {"AddBaccaratTableViews", [&](Pack& p, FontLibrary& fonts) { AddBaccaratTableViews(p, fonts); }},
        {"AddBaccaratScoreCardViews", [&](Pack& p, FontLibrary& fonts) { AddBaccaratScoreCardViews(p, fonts); }},
        {"AddStudTableViews", [&](Pack& p, FontLibrary& fonts) { AddStudTableViews(p, fonts); }},
        {"AddStudDealerViews", [&](Pack& p, FontLibrary&) { AddStudDealerViews(p); }},
        {"AddStudSounds", [&](Pack& p, FontLibrary&) { AddStudSounds(p); }},
        {"AddLetItRideViews", [&](Pack& p, FontLibrary& fonts) { AddLetItRideViews(p, fonts); }},
        {"AddCaribbeanStudViews", [&](Pack& p, FontLibrary& fonts) { AddCaribbeanStudViews(p, fonts); }},
        {"AddCaribbeanStudDealerViews", [&](Pack& p, FontLibrary&) { AddCaribbeanStudDealerViews(p); }},
        {"AddCaribbeanStudSounds", [&](Pack& p, FontLibrary&) { AddCaribbeanStudSounds(p); }},
        {"AddBigRaiseViews", [&](Pack& p, FontLibrary& fonts) { AddBigRaiseViews(p, fonts); }},
        {"AddFourCardPokerViews", [&](Pack& p, FontLibrary& fonts) { AddFourCardPokerViews(p, fonts); }},
        {"AddCrapsViews", [&](Pack& p, FontLibrary& fonts) { AddCrapsViews(p, fonts); }},
        {"AddHallOfFameViews", [&](Pack& p, FontLibrary& fonts) { AddHallOfFameViews(p, fonts); }},
        {"AddCasinoMoneyDialogViews", [&](Pack& p, FontLibrary& fonts) { AddCasinoMoneyDialogViews(p, fonts); }},
        {"AddTournamentDialogViews", [&](Pack& p, FontLibrary& fonts) { AddTournamentDialogViews(p, fonts); }},
        {"AddNetPlaqueViews", [&](Pack& p, FontLibrary&) { AddNetPlaqueViews(p); }},
        {"AddRouletteViews", [&](Pack& p, FontLibrary& fonts) { AddRouletteViews(p, fonts); }},
        {"AddPaiGowViews", [&](Pack& p, FontLibrary& fonts) { AddPaiGowViews(p, fonts); }},
        {"AddPaiGowSounds", [&](Pack& p, FontLibrary&) { AddPaiGowSounds(p); }},
        {"AddCasinoDialogSounds", [&](Pack& p, FontLibrary&) { AddCasinoDialogSounds(p); }},
        {"AddHorseRacingViews", [&](Pack& p, FontLibrary& fonts) { AddHorseRacingViews(p, fonts); }},
        {"AddHorseRacingSounds", [&](Pack& p, FontLibrary&) { AddHorseRacingSounds(p); }},
        {"AddKenoLoungeViews", [&](Pack& p, FontLibrary& fonts) { AddKenoLoungeViews(p, fonts); }},
        {"AddKenoLoungeSounds", [&](Pack& p, FontLibrary&) { AddKenoLoungeSounds(p); }},
        {"AddPokerMarkerViews", [&](Pack& p, FontLibrary&) { AddPokerMarkerViews(p); }},
        {"AddPokerTableViews", [&](Pack& p, FontLibrary& fonts) { AddPokerTableViews(p, fonts); }},
        {"AddPokerPotViews", [&](Pack& p, FontLibrary& fonts) { AddPokerPotViews(p, fonts); }},
        {"AddPokerPanelViews", [&](Pack& p, FontLibrary&) { AddPokerPanelViews(p); }},
        {"AddPokerHomePanelViews", [&](Pack& p, FontLibrary& fonts) { AddPokerHomePanelViews(p, fonts); }},
        {"AddPokerTableSounds", [&](Pack& p, FontLibrary&) { AddPokerTableSounds(p); }},
        {"AddPokerTagViews", [&](Pack& p, FontLibrary& fonts) { AddPokerTagViews(p, fonts); }},
        {"AddSlotThemeViews", [&](Pack& p, FontLibrary& fonts) { AddSlotThemeViews(p, fonts); }},
        {"AddSlotCabinetViews", [&](Pack& p, FontLibrary& fonts) { AddSlotCabinetViews(p, fonts); }},
        {"AddSlotSounds", [&](Pack& p, FontLibrary&) { AddSlotSounds(p); }},
        {"AddVideoSlotStandaloneSharedViews", [&](Pack& p, FontLibrary& fonts) { AddVideoSlotStandaloneSharedViews(p, fonts); }},
        {"AddVideoSlotStandaloneRoadPizzaViews", [&](Pack& p, FontLibrary& fonts) { AddVideoSlotStandaloneRoadPizzaViews(p, fonts); }},
        {"AddVideoSlotStandaloneThreeWishesViews", [&](Pack& p, FontLibrary& fonts) { AddVideoSlotStandaloneThreeWishesViews(p, fonts); }},
        {"AddVideoSlotStandaloneSounds", [&](Pack& p, FontLibrary&) { AddVideoSlotStandaloneSounds(p); }},
        {"AddVideoPokerViews", [&](Pack& p, FontLibrary& fonts) { AddVideoPokerViews(p, fonts); }},
        {"AddVideoPokerSounds", [&](Pack& p, FontLibrary&) { AddVideoPokerSounds(p); }},
        {"AddVPMultiViews", [&](Pack& p, FontLibrary& fonts) { AddVPMultiViews(p, fonts); }},
        {"AddVPMultiSounds", [&](Pack& p, FontLibrary&) { AddVPMultiSounds(p); }},
        {"AddVideoBlackjackViews", [&](Pack& p, FontLibrary& fonts) { AddVideoBlackjackViews(p, fonts); }},
        {"AddVideoBlackjackPieces", [&](Pack& p, FontLibrary& fonts) { AddVideoBlackjackPieces(p, fonts); }},
        {"AddVideoBlackjackSounds", [&](Pack& p, FontLibrary&) { AddVideoBlackjackSounds(p); }},
        {"AddVideoBlackjackCharts", [&](Pack& p, FontLibrary& fonts) { AddVideoBlackjackCharts(p, fonts); }},
        {"AddVideoSlotCabinetViews", [&](Pack& p, FontLibrary& fonts) { AddVideoSlotCabinetViews(p, fonts); }},
        {"AddVideoSlotPanelViews", [&](Pack& p, FontLibrary& fonts) { AddVideoSlotPanelViews(p, fonts); }},
        {"AddVideoSlotBoardViews", [&](Pack& p, FontLibrary& fonts) { AddVideoSlotBoardViews(p, fonts); }},
        {"AddVideoSlotSounds", [&](Pack& p, FontLibrary&) { AddVideoSlotSounds(p); }},
        {"AddPokerTournamentDialogViews",
         [&](Pack& p, FontLibrary& fonts) { AddPokerTournamentDialogViews(p, fonts); }},
        {"AddPokerTournamentLobbyViews", [&](Pack& p, FontLibrary& fonts) { AddPokerTournamentLobbyViews(p, fonts); }},
        {"AddPokerTournamentLobbySounds", [&](Pack& p, FontLibrary&) { AddPokerTournamentLobbySounds(p); }},
        {"AddSavesScoresRewardsViews", [&](Pack& p, FontLibrary& fonts) { AddSavesScoresRewardsViews(p, fonts); }},
        {"AddRewardsTagSounds", [&](Pack& p, FontLibrary&) { AddRewardsTagSounds(p); }},
        {"AddTutorialPlayerViews", [&](Pack& p, FontLibrary& fonts) { AddTutorialPlayerViews(p, fonts); }},
        {"AddWinAnimGenericViews", [&](Pack& p, FontLibrary& fonts) { AddWinAnimGenericViews(p, fonts); }},
        {"AddWinAnimStageViews", [&](Pack& p, FontLibrary& fonts) { AddWinAnimStageViews(p, fonts); }},
        {"AddWinAnimBiplaneViews", [&](Pack& p, FontLibrary& fonts) { AddWinAnimBiplaneViews(p, fonts); }},
        {"AddWinAnimCircusViews", [&](Pack& p, FontLibrary& fonts) { AddWinAnimCircusViews(p, fonts); }},
        {"AddWinAnimPartyViews", [&](Pack& p, FontLibrary& fonts) { AddWinAnimPartyViews(p, fonts); }},
        {"AddWinAnimSounds", [&](Pack& p, FontLibrary&) { AddWinAnimSounds(p); }},
        {"AddRewardsPriceList", [&](Pack& p, FontLibrary&) { AddRewardsPriceList(p); }},
    };
    // One step per speaker: speaking the lines is the slow part, and the
    // speakers share nothing.
    if (!speech.empty()) {
        // The new steps are gathered in a list of their own first. Inserting them one by one into
        // the main list would invalidate the iterator that marks the place.
        std::vector<Step> speakers;
        // The step keeps its own copy of the file name. It runs long after this loop has ended,
        // when a reference to the loop variable would point at nothing. The step's name carries
        // the bare file name, so speakers can be told apart, for example AddSpeech followed by the
        // name of the text file.
        for (const std::string& file : SpeakerFiles(speech))
            speakers.push_back({"AddSpeech " + std::filesystem::path(file).filename().string(),
                                [file](Pack& p, FontLibrary&) { AddSpeakerFile(p, file); }});
        // The place is found by name and not by position, so steps can be added to the table
        // freely. The text must match the entry in the table: if the step were renamed there
        // alone, the search would return the end and the speakers would go last.
        const auto dealer =
            std::find_if(steps.begin(), steps.end(), [](const Step& s) { return s.name == "AddDealerSpeech"; });
        // The speakers go directly before the dealer step and keep the order in which their files
        // were listed. The iterator is no longer valid after this call and is not used again.
        steps.insert(dealer, speakers.begin(), speakers.end());
    }

    // Everything from the first step to the stamp is in one block, so an exception thrown anywhere
    // in it skips what is left, the stamp included.
    try {
        Pack pack;
        // The steps receive the pack and a font library as arguments. Only the font folder's path
        // is handed over here, so main holds no library itself. The pack is empty before this call
        // and is what the later calls write from.
        RunSteps(steps, fontFolder, options, pack);
        // This has to wait until the steps are done, since they draw text with the fonts.
        ReleaseFreeType();
        pack.Write(out);
        WriteHelpPage(out);
        // The previews are made from the finished pack and go to a folder of their own. They come
        // after the pack has been written but before the stamp, so a preview that throws also
        // leaves this run without a new stamp.
        if (!preview.empty()) {
            WritePreviews(pack, preview);
            WriteSilhouetteSheet(pack, preview);
            WriteChipPreview(pack, preview);
            WriteBlackjackDealerPreview(pack, preview);
            WriteHorseRacingPreview(pack, preview.c_str());
        }
        WriteStamp(pack, out);
        // Cairo asks that none of its objects be in use when its static data is reset, so this has
        // to stay behind the last drawing, the previews included. It frees cairo's caches, which
        // would otherwise show up as leaks in a memory checker.
        cairo_debug_reset_static_data();
        // The summary goes to standard output and is printed only after the stamp has been
        // written. Errors and the usage text go to standard error.
        std::printf("mkresources: %zu resources, %zu bytes, in %s\n", pack.Entries().size(), pack.TotalBytes(),
                    out.c_str());
    } catch (const std::exception& e) {
        // The status of 1 separates a build that failed from a command line that was refused,
        // which gives 2. Files written before the exception are not removed here.
        std::fprintf(stderr, "mkresources: %s\n", e.what());
        return 1;
    }
    return 0;
}
