#include "plans/ui/frmPeruslohkolista.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Listat.h"
#include "plandb/Lohkot.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

class Kasittelyssa {
public:
    explicit Kasittelyssa(int& laskuri) : laskuri_(laskuri) { ++laskuri_; }
    ~Kasittelyssa() { --laskuri_; }
    Kasittelyssa(const Kasittelyssa&) = delete;
    Kasittelyssa& operator=(const Kasittelyssa&) = delete;

private:
    int& laskuri_;
};

} // namespace

frmPeruslohkolista::frmPeruslohkolista(QWidget& paaikkuna, QListWidget& lohkolista, std::function<QString()> polku)
    : QWidget(&paaikkuna, Qt::Tool), lstLohkot(new QListWidget(this)),
      optPeruslohkotunnukset(new QRadioButton("Peruslohkotunnukset", this)),
      optLohkojenNimet(new QRadioButton("Lohkojen nimet", this)), lohkolista_(&lohkolista), polku_(std::move(polku))
{
    setProperty("ohjeTunnus", 3020); // the plan window's page
    setWindowTitle("Lohkojen tunnukset");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    optPeruslohkotunnukset->setChecked(true);

    auto* kehys = new QHBoxLayout;
    kehys->addWidget(optPeruslohkotunnukset);
    kehys->addWidget(optLohkojenNimet);
    kehys->addStretch(1);
    // The list takes all the window but the strip of options.
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(kehys);
    asettelu->addWidget(lstLohkot, 1);

    // Beside the main window's left edge, as high as the main window, but never
    // with its frame over the edge of the work area.
    const QRect paa = paaikkuna.geometry();
    setGeometry(paa.left(), paa.top(), 220, paa.height());
    common::ui::PidaTyoalueella(*this);

    connect(optPeruslohkotunnukset, &QRadioButton::toggled, this, [this](bool valittu) {
        if (valittu)
            taytaLista(true);
    });
    connect(optLohkojenNimet, &QRadioButton::toggled, this, [this](bool valittu) {
        if (valittu)
            taytaLista(false);
    });
    connect(lstLohkot, &QListWidget::currentItemChanged, this, &frmPeruslohkolista::lstLohkot_Click);
}

frmPeruslohkolista::~frmPeruslohkolista() = default;

void frmPeruslohkolista::NaytaLista()
{
    if (!optPeruslohkotunnukset->isChecked())
        optPeruslohkotunnukset->setChecked(true); // fills the list
    else
        taytaLista(true);
    show();
    raise();
}

void frmPeruslohkolista::PaivitaLista()
{
    if (isVisible())
        taytaLista(!optLohkojenNimet->isChecked());
}

void frmPeruslohkolista::ValitseLohko(qint32 avain)
{
    Kasittelyssa kasittelyssa(kasittelyssa_);
    PERUS::ValitseRiviAvaimella(*lstLohkot, avain);
}

void frmPeruslohkolista::taytaLista(bool tunnuksilla)
{
    Kasittelyssa kasittelyssa(kasittelyssa_);
    lstLohkot->clear();
    QList<LohkolistanRivi> rivit;
    // A failed read has been reported; the list stays empty.
    basTIEDOSTOT::TaytaPeruslohkolista(polku_(), rivit, tunnuksilla);
    for (const LohkolistanRivi& rivi : rivit) {
        auto* item = new QListWidgetItem(rivi.teksti, lstLohkot);
        item->setData(Qt::UserRole, rivi.keyLohko);
    }
}

void frmPeruslohkolista::lstLohkot_Click()
{
    QListWidgetItem* rivi = lstLohkot->currentItem();
    if (kasittelyssa_ > 0 || !rivi || !lohkolista_)
        return;
    Kasittelyssa kasittelyssa(kasittelyssa_);
    // The plan window's list reads the parcel as its current line changes; then
    // the parcel stays its only selected line.
    const qint32 avain = rivi->data(Qt::UserRole).toInt();
    PERUS::ValitseRiviAvaimella(*lohkolista_, avain);
    const int paikka = PERUS::RiviAvaimella(*lohkolista_, avain);
    for (int i = 0; i < lohkolista_->count(); ++i)
        if (i != paikka)
            lohkolista_->item(i)->setSelected(false);
}
