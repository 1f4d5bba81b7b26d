#pragma once

#include "plandb/KalkkilajiTietue.h"

#include <QList>
#include <QString>

// The state and commands of the lime-type editor over the KALKKILAJIT of a
// database. Keys 101..9999 are the user's own types, which alone can be changed
// or deleted; the types delivered with the program (100 or less, 10000 or more)
// stay as they are. The "-" row is never listed.
class KalkinMuutosMalli {
public:
    enum class Tila { Selaus, Muokkaus, Lisays };

    // Fills the list and shows its first type; false when the table cannot be read (told).
    bool Avaa(const QString& polku, bool poistoSallittu);

    const QList<KalkkilajiTietue>& lista() const { return lista_; }
    int valittu() const { return valittu_; }
    Tila tila() const { return tila_; }
    bool poistoSallittu() const { return poistoSallittu_; }
    qint32 seuraavaVapaaAvain() const { return seuraavaAvain_; }

    // The name and percentage fields as the window shows them, and the stored
    // factor of the type in the fields.
    QString nimi;
    QString prosentti;
    float kerroin = 1;

    // Shows the type at the list position (0-based).
    void Valitse(int rivi);
    // Begins editing the shown type; a delivered one is refused with a warning.
    bool Muuta();
    // Begins a new type of factor 1.
    void Lisaa();
    // Takes the percentage as the factor, or the shown type's own factor while
    // the percentage is the one it showed; one outside 70..400 is refused with
    // a warning.
    bool PoistuProsentista();
    // Stores the edited or added type and fills the list again.
    bool Hyvaksy();
    // Leaves the edit or addition; the table is as it was.
    void Hylkaa();
    // Deletes the shown user type after asking.
    bool Poista();

    static bool onKayttajanLaji(qint32 avain) { return avain > 100 && avain < 10000; }

private:
    bool taytaLista();
    // The percentage as the shown type filled it: left so, it keeps the type's own factor.
    QString naytettyProsentti_;

    QString polku_;
    bool poistoSallittu_ = true;
    QList<KalkkilajiTietue> lista_;
    int valittu_ = -1;
    Tila tila_ = Tila::Selaus;
    qint32 seuraavaAvain_ = 101;
};
