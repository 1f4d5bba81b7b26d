#pragma once

#include "plandb/Listausnumerot.h"
#include "plandb/LohkoTietue.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace plans {

// The listing-order dialog without its window: the parcels' working copy, the two
// lists ("Järjestämättömät lohkot" and "Järjestetyt lohkot", each in the parcel
// list's text order), the number box and its "+1" tick, one method per button and
// the store. The window mirrors the lists' selections into the lines here, calls
// a method per click and redraws from the lists.
class ListanJarjestysMalli {
public:
    // A parcel of the working copy: changed once the dialog sets, changes or
    // removes its number.
    struct Tietue : plandb::LohkonListausnumero {
        bool muutettu = false;
    };
    // A line of either list; the key is the parcel's.
    struct Rivi {
        QString teksti;
        qint32 keyLohko = 0;
        bool valittu = false;
    };
    enum class Lista { Vapaat, Valmiit };
    // What ">>" did: the window puts the focus in the number box after a refused number.
    enum class Siirto { Siirretty, EiSiirretty, NumeroHylatty };

    static inline const QString EiLohkoja = QStringLiteral("Lohkoja ei ole.");
    static inline const QString ValitseLohko = QStringLiteral("Valitse lohko.");
    static inline const QString NumeronRajat = QStringLiteral("Järjestysnumeron on oltava välillä 1..99");
    static inline const QString KysyNumero = QStringLiteral("Anna lohkon järjestysnumero.");
    static inline const QString VastauksenRajat = QStringLiteral("Anna numero väliltä 1..99.");
    static inline const QString JarjestysAsetettu =
        QStringLiteral("Asettamasi järjestys näkyy listassa vasta sitten, kun avaat suunnitelman uudelleen.");

    // The whole command on a plan: reads the parcels, lets `nayta` show the dialog
    // over the model (true when accepted) and stores the changed numbers. The
    // current parcel's record takes its stored number, so that a later change of
    // the parcel does not write the old one back. Empty when the plan has no
    // parcels (told) or the user cancelled; false after a failure (told); true
    // when stored.
    static std::optional<bool> AsetaJarjestys(const QString& polku, LohkoTietue& nykyinen,
                                              const std::function<bool(ListanJarjestysMalli&)>& nayta);

    // Fills the working copy and both lists; nothing is changed or selected.
    void tayta(const QList<plandb::LohkonListausnumero>& lohkot);

    const QList<Tietue>& tietueet() const { return tietueet_; }
    // The place of the parcel in the working copy, -1 when it has none.
    qsizetype HaeLohkonIndeksi(qint32 keyLohko) const;
    const QList<Rivi>& rivit(Lista lista) const { return lista == Lista::Vapaat ? lstVapaat_ : lstValmiit_; }
    const QList<Rivi>& lstVapaat() const { return lstVapaat_; }
    const QList<Rivi>& lstValmiit() const { return lstValmiit_; }
    // The window's selection of a line.
    void valitse(Lista lista, qsizetype rivi, bool valittu);

    // The number box and the " > +1" tick.
    QString txtNumero;
    bool chkPlus = false;
    // The input dialog: the typed answer to the prompt under the caption, empty
    // when cancelled. Set by the window; tests script it.
    std::function<QString(const QString& kehote, const QString& otsikko)> kysy;

    // ">>": the last selected parcel without a number (or the only one) gets the
    // box's number and moves to the numbered list.
    Siirto cmdValmiisiin_Click();
    // "Muuta": asks a new number for the last selected numbered parcel.
    bool cmdMuuta_Click();
    // "<<": the last selected numbered parcel loses its number.
    bool cmdVapaisiin_Click();
    // "Juoksevasti": the numbered parcels after the first are numbered on from it.
    bool cmdNumeroi_Click();
    // "+1": the box's value plus one.
    void cmdPlus_Click();

    // Stores the numbers of the changed parcels; false after the disk-error box.
    bool tallenna(const QString& polku) const;

    // The two-digit text of a listing number; empty for a value that is not a
    // whole number from 1 to 99.
    static std::optional<QString> Jarjestysnumero(double arvo);

private:
    QList<Rivi>& lista(Lista l) { return l == Lista::Vapaat ? lstVapaat_ : lstValmiit_; }
    QString vapaaRivi(const Tietue& t) const;
    QString valmisRivi(const Tietue& t) const;
    // The line of the last selected line, or the only line of a one-line list; -1
    // after telling the user to choose.
    qsizetype valittuRivi(Lista l) const;
    // Places the line in its text order and makes it the list's only selected line.
    void lisaaValittuna(Lista l, Rivi rivi);
    // Removes the line; the one now in its place (or the last) is the only selected line.
    void poista(Lista l, qsizetype paikka);
    void taytaValmiit();

    QList<Tietue> tietueet_;
    QHash<qint32, qsizetype> paikat_;
    QList<Rivi> lstVapaat_;
    QList<Rivi> lstValmiit_;
};

} // namespace plans
