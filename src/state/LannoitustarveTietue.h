#pragma once

#include <QString>

// The request a crop form hands to the fertiliser choice, and what it reads back
// once the choice is accepted. The needs are kg/ha. On acceptance tarveN and
// tarveP hold the chosen (autumn) fertiliser's catalogue index and rate, kevatN
// and kevatKg the spring fertiliser's; tarveK and kasvityyppi stay as they were.
struct LannoitustarveTietue {
    QString kasvityyppi; // 12, blank-padded: "vilja", "syysvilja" or "NIL"
    float tarveN = 0;
    float tarveP = 0;
    float tarveK = 0;
    float kevatN = 0;
    float kevatKg = 0;

    bool operator==(const LannoitustarveTietue&) const = default;
};
