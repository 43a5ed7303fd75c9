// Makes what was just written to the data folder outlast the game: on the desktop the disk
// already holds it (the writes are synced); in a browser the folder lives in memory and is
// copied to the page's IndexedDB, one copy at a time, another following when more was written
// meanwhile (web/pre.js also copies it when the page is hidden). Used by Prefs::Save and
// DataFolder::WriteFile after each successful write.
// Rule: any thread; it never waits for the copy.
#pragma once

namespace engine {

void PersistDataFolder();

}  // namespace engine
