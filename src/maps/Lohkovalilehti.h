#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace maps {

// The controls of the tab "Lohkot" that its figure tools read and write. A
// missing function reads as nothing chosen and writes nowhere.
struct Lohkovalilehti {
    // The option of `optPiirra` chosen: 0 "Lohko", 1 "Viljelyeste (ladot, kivet ym.)", 2 "Viiva"; -1 none.
    std::function<int()> optPiirra;
    // "Toista" (`chkToistaLohkot`) and " Esitä tulokset piirrettäessä" (`chkEsitaPiirrettaessa`).
    std::function<bool()> chkToistaLohkot;
    std::function<bool()> chkEsitaPiirrettaessa;
    // The guidance label `lblOpaste`.
    std::function<void(const QString&)> lblOpaste;
    // The measure labels: `lblMitta(2)` the perimeter, `lblMitta(3)` the area.
    std::function<void(const QString&)> keha;
    std::function<void(const QString&)> ala;

    int valittu() const { return optPiirra ? optPiirra() : -1; }
    bool toista() const { return chkToistaLohkot && chkToistaLohkot(); }
    bool esita() const { return chkEsitaPiirrettaessa && chkEsitaPiirrettaessa(); }
    void opaste(const QString& teksti) const
    {
        if (lblOpaste)
            lblOpaste(teksti);
    }
    void mitat(const QString& kehanTeksti, const QString& alanTeksti) const
    {
        if (keha)
            keha(kehanTeksti);
        if (ala)
            ala(alanTeksti);
    }
};

// The layer of each option of `optPiirra`, in its order.
inline const QStringList& PiirrettavatKerrokset()
{
    static const QStringList kerrokset{"LOHKOT", "ESTEET", "VIIVAT"};
    return kerrokset;
}

} // namespace maps
