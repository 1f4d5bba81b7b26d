#pragma once

namespace platform::db {

// Starts the database engine once per process, with the settings the program
// runs it with, before any file is opened. Everything here that opens a file
// calls it first, so the engine is set up before it is used; safe to call from
// any thread, any number of times.
void startEngine();

} // namespace platform::db
