// The tutorial pages of the video poker rooms. Item 1 is the strategy tip,
// whose text the machine replaces with its advice on the dealt hand.

#include <cstring>

#include "casino/table/CasinoTutorialInfo.h"
#include "games/videopoker/VideoPokerRoomBase.h"

namespace vp_room_tutorial {

// One tutorial item as string keys. A null title marks an empty slot, and its info is then never
// read.
struct Tip {
    const char* title;
    const char* info;
    int width;
};

// Builds one page from the tips, each keeping its index, so an empty tip leaves a gap and doesn't
// shift the later ones. The phase serves twice: 0 is the page between hands with no hint
// available, 1 the holding page with one.
void Fill(CasinoTutorialInfo& page, int phase, const Tip (&tips)[CasinoTutorialInfo::kMaxItems]) {
    // The zeroing also ends the strings: strncpy below copies at most size - 1 bytes, so the last
    // byte stays 0 even when a key is cut short.
    std::memset(&page, 0, sizeof page);
    page.state = phase;
    page.hintAvailable = phase;
    std::strncpy(page.title, "SID_TUTORIAL_TIPS", sizeof page.title - 1);
    for (int i = 0; i < CasinoTutorialInfo::kMaxItems; ++i) {
        CasinoTutorialItem& item = page.items[i];
        // Set before the skip, so empty slots get -1 too.
        item.height = -1;
        if (!tips[i].title) continue;
        std::strncpy(item.title, tips[i].title, sizeof item.title - 1);
        std::strncpy(item.info, tips[i].info, sizeof item.info - 1);
        item.width = tips[i].width;
    }
}

}  // namespace vp_room_tutorial

// Both pages are built once, on the first call, and live until the program ends, so callers may
// keep the reference.
const CasinoTutorialInfo& VideoPokerTutorialPage(int page) {
    using vp_room_tutorial::Tip;
    static const CasinoTutorialInfo* pages = [] {
        // Static because the lambda returns a pointer to it; a plain local array would be gone by
        // then.
        static CasinoTutorialInfo made[2];
        const Tip none{nullptr, nullptr, 0};
        // The empty tips keep practice mode and the hint button at indexes 9 and 10 on both pages,
        // whose leading tips differ in number.
        vp_room_tutorial::Fill(made[0], 0,
                               {{"SID_VP_TUTORIAL_BETTING", "SID_VP_TUTORIAL_BETTING_INFO", 400},
                                {"SID_TUTORIAL_STRATEGY", "SID_VP_TUTORIAL_STRATEGY_INFO", 400},
                                {"SID_VP_TUTORIAL_CREDITS", "SID_VP_TUTORIAL_CREDITS_INFO", 420},
                                {"SID_VP_TUTORIAL_PAYTABLE", "SID_VP_TUTORIAL_PAYTABLE_INFO", 420},
                                {"SID_VP_TUTORIAL_MACHINES", "SID_VP_TUTORIAL_MACHINES_INFO", 420},
                                {"SID_VP_TUTORIAL_KEYS", "SID_VP_TUTORIAL_KEYS_INFO", 420},
                                none,
                                none,
                                none,
                                {"SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODE_INFO", 400},
                                {"SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTBUTTON_INFO", 400}});
        vp_room_tutorial::Fill(made[1], 1,
                               {{"SID_VP_TUTORIAL_HOLDING", "SID_VP_TUTORIAL_HOLDING_INFO", 400},
                                {"SID_TUTORIAL_STRATEGY", "SID_VP_TUTORIAL_STRATEGY_INFO", 400},
                                {"SID_VP_TUTORIAL_DRAW", "SID_VP_TUTORIAL_DRAW_INFO", 420},
                                {"SID_VP_TUTORIAL_PAYTABLE", "SID_VP_TUTORIAL_PAYTABLE_INFO", 420},
                                {"SID_VP_TUTORIAL_KEYS", "SID_VP_TUTORIAL_KEYS_INFO", 420},
                                none,
                                none,
                                none,
                                none,
                                {"SID_TUTORIAL_PRACTICEMODE", "SID_TUTORIAL_PRACTICEMODE_INFO", 400},
                                {"SID_TUTORIAL_HINTBUTTON", "SID_TUTORIAL_HINTBUTTON_INFO", 400}});
        return made;
    }();
    // Any page other than the holding one gives the page between hands.
    return pages[page == kVideoPokerTutorialHolding ? 1 : 0];
}
