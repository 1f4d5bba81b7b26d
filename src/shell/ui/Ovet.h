#pragma once

namespace shell::ui {

// Fills the windows' door (common::ui::ovi()) with the windows it opens.
void asennaOvet();

} // namespace shell::ui
