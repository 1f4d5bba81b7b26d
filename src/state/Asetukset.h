#pragma once

#include <QString>

// The settings and paths of the run. The window place is in twips. Folders
// always end in "/".
struct AsetuksetTietue {
    // The delivered files (the template, the first copies of the shared
    // databases and of the settings, report definitions): never written.
    QString Ohjelmakansio;
    // The user's own folders: the settings file in the first, the shared
    // databases and the user's copy of the template in the second, and the
    // plans the user makes in the third, a folder the user can see (under the
    // documents folder), where plans are first looked for and new ones offered.
    QString Asetuskansio;
    QString Tietokansio;
    QString Suunnitelmakansio;
    int Yla = 0;
    int Vasen = 0;
    int Korkeus = 0;
    int Leveys = 0;
    QString Versioteksti;
    QString Asetustiedosto;     // "ARAVO2.INI" of the user
    QString PohjaTietokanta;    // the user's copy of the template "suunA100.mdb"
    QString YhteinenTietokanta; // "yhta10.db" of the user
    QString LajikeTietokanta;   // "lajike.mdb" of the user
    QString TaseTietokanta;     // "tase_win.mdb" of the user
    QString OhjeTiedosto;
};
