/*
 * Lays out the nutrient figures as a grid with heads in row 0 and captions in column 0, so figure
 * i of row r normally lands in cell (r + 1, i + 1).
 */
#include "crops/ui/Ravinneluvut.h"

#include <QGridLayout>
#include <QLabel>

namespace Lukuruudukko {

QLabel* uusiLuku()
{
    auto* luku = new QLabel;
    luku->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    luku->setMinimumWidth(40);
    luku->setTextFormat(Qt::PlainText);
    return luku;
}

QGridLayout* luo(const Asettelu& asettelu, const std::array<QList<QLabel*>, 6>& rivit)
{
    const QList<QLabel*> sarakeotsikot = QList<QLabel*>{new QLabel("N"), new QLabel("P"), new QLabel("K")}
                                         << asettelu.lisaotsikot;
    // The environmental-aid need and supply may skip a column; the others run
    // from N on.
    const std::array<std::pair<QString, QList<int>>, 6> otsikot = {{
        {asettelu.tarveOtsikko, {}},
        {asettelu.euTarveOtsikko, asettelu.euSarakkeet},
        {"Saanti,", {}},
        {"ymp.laskelma", asettelu.euSarakkeet},
        {"Siirtyvä N, P-, K-tase", {}},
        {"ymp.laskelma", {}},
    }};

    auto* ruudukko = new QGridLayout;
    for (int s = 0; s < sarakeotsikot.size(); ++s)
        ruudukko->addWidget(sarakeotsikot[s], 0, s + 1, Qt::AlignRight);
    for (int r = 0; r < int(rivit.size()); ++r) {
        const auto& [otsikko, sarakkeet] = otsikot[r];
        const QList<QLabel*>& luvut = rivit[r];
        ruudukko->addWidget(new QLabel(otsikko), r + 1, 0);
        // A non-empty sarakkeet needs an entry for each label in the row: with {0, 3} the second
        // figure goes to grid column 4.
        for (int i = 0; i < luvut.size(); ++i)
            ruudukko->addWidget(luvut[i], r + 1, (sarakkeet.isEmpty() ? i : sarakkeet[i]) + 1);
    }
    // The empty column past the last head takes the spare width, keeping the figures beside their
    // captions.
    ruudukko->setColumnStretch(int(sarakeotsikot.size()) + 1, 1);
    return ruudukko;
}

} // namespace Lukuruudukko
