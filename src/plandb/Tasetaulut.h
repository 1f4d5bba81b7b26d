#pragma once

#include <QString>

// The balance tables that a plan made by an older version may lack, and the
// probes that tell what a file is.
namespace basTaselaskenta {

// True when the file opens as a database with the table VILJA: a plan file.
bool OnkoViljaTauluOlemassa(const QString& polku);

// True when the plan opens and its table can be read.
bool OnkoTasetauluOlemassa(const QString& polku);
bool OnkoNimiketauluOlemassa(const QString& polku);
bool OnkoTulostetauluOlemassa(const QString& polku);

// Create the tables with their full layout; a failure shows the program-error box.
bool LuoTasetaulu(const QString& polku);
bool LuoSadonRavinnetaulu(const QString& polku);
bool LuoTaseenTulostetaulu(const QString& polku);

} // namespace basTaselaskenta
