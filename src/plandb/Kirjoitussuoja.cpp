#include "plandb/Kirjoitussuoja.h"
