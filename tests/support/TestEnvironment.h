#pragma once

// Folders of the test process's own.
namespace testing_support {

// Gives this process a home (with the configuration, data and cache folders in
// it), a runtime and a temporary folder of its own, under a fresh folder of the system's temporary folder that
// goes when the process ends. Called first in every test main, before Qt reads
// any of them: no test reads or writes the user's folders, and no test sees the
// locks of a running copy of the program or of another test.
void isolateFolders();

} // namespace testing_support
