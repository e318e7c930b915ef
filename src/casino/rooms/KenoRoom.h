#pragma once
// The keno lounge's room. For now only what the ticket window needs from
// it, which works with or without the lounge open.

class KenoRoom {
public:
    // The countdown to the next background draw starts again from now with
    // the host's interval; with no interval no draw is scheduled.
    static void ResetTimer();
};
