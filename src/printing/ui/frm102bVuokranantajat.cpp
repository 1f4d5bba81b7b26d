#include "printing/ui/frm102bVuokranantajat.h"

#include "common/ErrorBoxes.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "common/ui/Tiedostodialogi.h"
#include "state/Alkukansiot.h"
#include "state/GLOBAL.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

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
    sovitaLeveys();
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
    // The earlier plan is looked for where the plan choosers look for this
    // version's plans: where the registered plans lie, else the plans folder.
    const QString alkukansio = GLOBAL::EntisenSuunnitelmanAlkukansio(GLOBAL::state(), true);
    const QString polku =
        PERUS::NaytaTiedostodialogi(this, PERUS::Avaus, alkukansio, {}, "suunnitelmat|*.s10;*.s90;*.s80", {}, Liput);
    if (polku.isEmpty())
        return;
    if (malli_.Lue(polku))
        listaa();
}

void frm102bVuokranantajat::listaa()
{
    lswVuokranantajat->clear();
    for (const printing::Vuokranantajarivi& rivi : malli_.rivit()) {
        auto* item = new QTreeWidgetItem(lswVuokranantajat, {rivi.peruslohko, rivi.vuokranantaja});
        // Where the screen is too narrow for the whole name, it is there to read.
        item->setToolTip(1, rivi.vuokranantaja);
    }
    sovitaLeveys();
}

// Two landlords that differ only at their ends must not both end in "…": the
// window grows (never shrinks) until its columns, at their shares of the list,
// hold the longest base-parcel id and landlord listed, as far as the work area
// of its screen lets it. It grows about its centre.
void frm102bVuokranantajat::sovitaLeveys()
{
    if (lswVuokranantajat->topLevelItemCount() == 0)
        return;
    // The shares the columns take of the list's inside (eventFilter), rounded up.
    const auto osuudelle = [](int leveys, int prosentti) { return (leveys * 100 + prosentti - 1) / prosentti; };
    const QAbstractItemView& lista = *lswVuokranantajat;
    const int sisus = std::max(osuudelle(lista.sizeHintForColumn(0), 45), osuudelle(lista.sizeHintForColumn(1), 52));
    // The list's frame and its scroll bar, which a long list shows, and the margins round it.
    const QMargins reunat = layout()->contentsMargins();
    int tarve = sisus + 2 * lswVuokranantajat->frameWidth() +
                style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lswVuokranantajat) + reunat.left() +
                reunat.right();
    // No wider than the work area of its screen leaves room for, with the frame.
    if (const QScreen* naytto = screen())
        tarve = std::min(tarve, naytto->availableGeometry().width() - (frameGeometry().width() - width()));
    if (tarve <= width())
        return;
    const int kasvu = tarve - width();
    resize(tarve, height());
    if (!isVisible() && !windowHandle()) {
        // Not shown yet: it is centred when it first shows.
        common::ui::KeskitaLomake(*this);
        return;
    }
    move(x() - kasvu / 2, y());
    common::ui::PidaTyoalueella(*this);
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
