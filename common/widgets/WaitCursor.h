#pragma once

// Shows the wait cursor while it lives, for work the user waits on (a long print laid
// out or painted), and restores the cursor when it goes, whichever way the work ends;
// restore() gives it back earlier, before a message the user must read.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    void restore();

private:
    bool shown = true;
};
