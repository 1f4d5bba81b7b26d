/*
 * Shows growing parcels in a four-column table between two advice texts. NaytaKehoitus builds the
 * window, has tayta turn three parallel lists into rows and waits until the window is closed. It
 * only informs: no answer goes back to the caller.
 */
#include "records/ui/frmIlmoitaTasausmerkinnasta.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

// The constructor places the first text above the table and the second below it, so the order
// matters and both must be present.
const QStringList frmIlmoitaTasausmerkinnasta::Selitteet{
    "Koska lannoitusvalvonnassa P-tasetta seurataan PERUSLOHKOTASOLLA, on suositeltavaa, että ALOITAT TASAUSJAKSON "
    "myös listassa mainituilla kasvulohkoilla. ",
    "Aloita tasausjakso vaikka kasvulohkon tase olisikin nolla tai miinus-merkkinen. Tällä varmistat, että  "
    "peruslohkon tase tulee lasketuksi oikein.  "};

namespace {

constexpr int ListanLeveys = 480;

} // namespace

frmIlmoitaTasausmerkinnasta::frmIlmoitaTasausmerkinnasta(QWidget* parent)
    : QDialog(parent), lswLohkot(new QTreeWidget),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Tasausjakson merkintä");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);

    lswLohkot->setHeaderLabels({QString(), "Kasvulohko", "Peruslohko", "Tasausjakso"});
    lswLohkot->setRootIsDecorated(false);
    lswLohkot->setFixedWidth(ListanLeveys);
    // The columns share the list's width: 5, 18, 35 and 35 per cent.
    const std::array<int, 4> osuudet{5, 18, 35, 35};
    // A stretched last column would grow past its share, and a larger minimum width could keep the
    // number column from being as narrow as 24 pixels.
    lswLohkot->header()->setStretchLastSection(false);
    lswLohkot->header()->setMinimumSectionSize(1);
    // Multiplying before dividing keeps the share in whole numbers: 480 * 18 / 100 gives 86, while
    // 18 / 100 alone would give 0. The columns become 24, 86, 168 and 168 pixels, 446 of the 480.
    for (int i = 0; i < int(osuudet.size()); ++i)
        lswLohkot->setColumnWidth(i, ListanLeveys * osuudet[std::size_t(i)] / 100);

    auto* asettelu = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        lblSelite[i] = new QLabel(Selitteet[i]);
        lblSelite[i]->setWordWrap(true);
        lblSelite[i]->setFixedWidth(ListanLeveys);
    }
    asettelu->addWidget(lblSelite[0]);
    asettelu->addWidget(lswLohkot, 1);
    asettelu->addWidget(lblSelite[1]);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSulje);
    painikkeet->addWidget(cmdOhje);
    asettelu->addLayout(painikkeet);

    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

// The first list decides the number of rows. The other two are read with value, which gives an
// empty text past their end, so with three parcels and two marks the third row has a blank last
// cell. Clearing first lets the table be filled again.
void frmIlmoitaTasausmerkinnasta::tayta(const QStringList& kasvulohkot, const QStringList& peruslohkot,
                                        const QStringList& merkinnat)
{
    lswLohkot->clear();
    for (qsizetype i = 0; i < kasvulohkot.size(); ++i) {
        lswLohkot->addTopLevelItem(new QTreeWidgetItem(
            QStringList{QString::number(i + 1), kasvulohkot[i], peruslohkot.value(i), merkinnat.value(i)}));
    }
}

void frmIlmoitaTasausmerkinnasta::NaytaKehoitus(const QStringList& kasvulohkot, const QStringList& peruslohkot,
                                                const QStringList& merkinnat, QWidget* parent)
{
    frmIlmoitaTasausmerkinnasta lomake(parent);
    lomake.tayta(kasvulohkot, peruslohkot, merkinnat);
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
}
