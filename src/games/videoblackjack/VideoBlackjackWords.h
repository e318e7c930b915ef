#pragma once
// The two shell words the video blackjack room plays by (machine type and
// denomination index), what the machine menus write into them, and the check
// made on entering the room: a word another machine left (a slot theme, a
// coin no table holds) must not reach the rules or the money conversions.

struct VideoBlackjackWords {
    int machineType;
    int denomination;
};

// The words as they are when both are good (type 0 or 1, a coin index 0 to
// 11); otherwise Classic at $1, with one log line naming what was wrong.
VideoBlackjackWords CheckVideoBlackjackWords(VideoBlackjackWords words);

// The machine type a machine submenu stands for; -1 for any other menu.
int VideoBlackjackMachineForMenu(int menu);
// The denomination index of a coin item; -1 for any other item.
int VideoBlackjackDenominationForItem(int item);
