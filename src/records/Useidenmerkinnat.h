#pragma once

#include "records/Kirjanpitosyotteet.h"

#include <QList>
#include <QString>
#include <functional>

namespace records {

// One harvest or care entry written into the same slot of many parcels: the
// dialogs' write buttons ("Tee satomerkintä", "Tee hoitomerkintä") with their
// checks in order, the overwrite question, the write, the ledger pages shown
// again, for a harvest the parcels' whole-parcel yields, and the closing
// message. The window's part comes in as functions; questions and messages go
// through the presenter.
class Useidenmerkinnat {
public:
    // The refusal of a yield that is not a figure.
    static inline const QString& EiSatoluku = records::EiSatoluku;

    // The field the user is sent back to after a refusal.
    enum class Kentta { Ei, Kuvaus, Kerta, Pvm, Sato };

    struct Ikkuna {
        // The number of selected parcels; none is told to the user.
        std::function<int()> valittujenLkm;
        // The current parcel's ledger pages written into the file before the
        // entries; false after a told failure.
        std::function<bool()> tallennaSivut;
        // The pages read again from the file after it.
        std::function<void()> lueSivut;
        // The parcel made current in the plan window, its line alone selected.
        std::function<void(qint32 keyLohko)> teeNykyiseksi;
    };

    struct Satomerkinta {
        QString kuvaus;
        QString kerta;
        QString pvm;
        QString kgHa; // empty, or a figure the harvest page's box takes (comma or point)
    };
    struct Hoitomerkinta {
        QString kuvaus;
        QString kerta;
        QString pvm;
    };

    struct Tulos {
        Kentta kohdistus = Kentta::Ei;
        bool kirjoitettu = false;
    };

    Useidenmerkinnat(QString polku, Ikkuna ikkuna);

    // The keys are those of the selected lines, in list order.
    Tulos MerkitseSato(const Satomerkinta& merkinta, const QList<qint32>& avaimet);
    // A description beyond its column's width is told and cut here, for the
    // window to show; the next press writes it.
    Tulos MerkitseHoito(Hoitomerkinta& merkinta, const QList<qint32>& avaimet);

    // The slot a slot text names: its value (comma or point) rounded, Int(x + 0.5);
    // the value itself is what the range checks read.
    static double KerranArvo(const QString& teksti);
    static int Kerta(const QString& teksti);

    // Harvest `sato`'s whole-parcel yield of each parcel worked out from its kg/ha
    // and area and written, as ">" does on its page; one transaction. False after
    // a told failure, with nothing changed.
    static bool LaskeKokonaissadot(const QString& polku, int sato, const QList<qint32>& avaimet);

private:
    // What follows the checks: count, ask, write, show; false when it stopped.
    bool kirjoita(const QList<qint32>& avaimet, const std::function<qint32()>& laske, const std::function<bool()>& tee);

    QString polku_;
    Ikkuna ikkuna_;
};

} // namespace records
