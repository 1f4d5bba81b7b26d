#include "printing/ui/frm102bVuokranantajat.h"

#include "common/ErrorBoxes.h"
#include "common/Kansiorivit.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "common/ui/Tiedostodialogi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPointer<frm102bVuokranantajat>& ladattu()
{
    static QPointer<frm102bVuokranantajat> lomake;
    return lomake;
}

constexpr qint32 Liput = PERUS::FileMustExist | PERUS::PathMustExist | PERUS::HideReadOnly | PERUS::NoChangeDir;

} // namespace

frm102bVuokranantajat& frm102bVuokranantajat::lomake()
{
    if (!ladattu())
        ladattu() = new frm102bVuokranantajat(common::ui::ohjelmanPaaikkuna());
    return *ladattu();
}

void frm102bVuokranantajat::Pura()
{
    delete ladattu().data();
}

frm102bVuokranantajat::frm102bVuokranantajat(QWidget* omistaja)
    : QDialog(omistaja), lblVerrattavaPeruslohko(new QLabel), lswVuokranantajat(new QTreeWidget),
      cmdHae(new QPushButton(common::ui::kuvake("ico16AvaaKansio"), "Avaa edel...")),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Edellisen suunnitelman vuokranantajat");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);

    lswVuokranantajat->setHeaderLabels({"Peruslohko", "Vuokranantaja"});
    lswVuokranantajat->setRootIsDecorated(false);
    lswVuokranantajat->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lswVuokranantajat->header()->setStretchLastSection(false);
    lswVuokranantajat->viewport()->installEventFilter(this);

    auto* otsake = new QHBoxLayout;
    otsake->addWidget(new QLabel("102b-lomakkeen peruslohko:"));
    otsake->addWidget(lblVerrattavaPeruslohko, 1);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdHae);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(otsake);
    asettelu->addWidget(lswVuokranantajat, 1);
    asettelu->addLayout(painikkeet);

    connect(cmdHae, &QPushButton::clicked, this, &frm102bVuokranantajat::avaaEdellinen);
    connect(cmdOK, &QPushButton::clicked, this, &frm102bVuokranantajat::hyvaksy);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });

    resize(common::ui::twipseistaPikseleiksi(6000), common::ui::twipseistaPikseleiksi(4500));
    common::ui::KeskitaLomake(*this);
}

std::optional<QString> frm102bVuokranantajat::HaeVuokranantaja(const QString& peruslohko)
{
    try {
        return lomake().hae(peruslohko);
    } catch (const std::exception& virhe) {
        PERUS::NaytaVirheilmoitus("Hae vuokranantaja.", common::Failure(0, QString::fromUtf8(virhe.what())));
        return std::nullopt;
    }
}

std::optional<QString> frm102bVuokranantajat::hae(const QString& peruslohko)
{
    lblVerrattavaPeruslohko->setText(peruslohko);
    const QList<int> osuvat = malli_.Aloita(peruslohko);
    lswVuokranantajat->clearSelection();
    for (int i : osuvat)
        lswVuokranantajat->topLevelItem(i)->setSelected(true);
    if (!osuvat.isEmpty())
        lswVuokranantajat->scrollToItem(lswVuokranantajat->topLevelItem(osuvat.first()));
    exec();
    if (!malli_.hyvaksytty())
        return std::nullopt;
    return malli_.vastaus();
}

void frm102bVuokranantajat::avaaEdellinen()
{
    const QString polku = PERUS::NaytaTiedostodialogi(this, PERUS::Avaus, Tiedostovalinta::EntisenAlkukansio(false), {},
                                                      "suunnitelmat|*.s10;*.s90;*.s80", {}, Liput);
    if (polku.isEmpty())
        return;
    if (malli_.Lue(polku))
        listaa();
}

void frm102bVuokranantajat::listaa()
{
    lswVuokranantajat->clear();
    for (const printing::Vuokranantajarivi& rivi : malli_.rivit())
        new QTreeWidgetItem(lswVuokranantajat, {rivi.peruslohko, rivi.vuokranantaja});
}

void frm102bVuokranantajat::hyvaksy()
{
    QList<int> valitut;
    for (QTreeWidgetItem* item : lswVuokranantajat->selectedItems())
        valitut << lswVuokranantajat->indexOfTopLevelItem(item);
    if (malli_.Hyvaksy(valitut))
        accept();
}

// The columns share the list's width whenever it changes.
bool frm102bVuokranantajat::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == lswVuokranantajat->viewport() && tapahtuma->type() == QEvent::Resize) {
        const int leveys = lswVuokranantajat->viewport()->width();
        lswVuokranantajat->setColumnWidth(0, leveys * 45 / 100);
        lswVuokranantajat->setColumnWidth(1, leveys * 52 / 100);
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}
