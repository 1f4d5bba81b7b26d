#pragma once

// The in-use lock of a plan file.
