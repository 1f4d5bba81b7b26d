#pragma once

namespace shell::ui {

// Fills the windows' door (common::ui::ovi()) with the windows it opens, and
// gives the printouts' file and printer dialogs the judge of the files the
// program holds (common::MiksiEiKorvata).
void asennaOvet();

} // namespace shell::ui
