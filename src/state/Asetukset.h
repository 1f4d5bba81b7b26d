#pragma once

#include <QString>

// The settings and paths of the run. The window place is in twips.
struct AsetuksetTietue {
    QString Ohjelmakansio; // always ends in "/"
    int Yla = 0;
    int Vasen = 0;
    int Korkeus = 0;
    int Leveys = 0;
    QString Versioteksti;
    QString PohjaTietokanta;
    QString YhteinenTietokanta;
    QString OhjeTiedosto;
};
