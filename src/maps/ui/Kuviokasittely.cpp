#include "maps/ui/Kuviokasittely.h"

#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/frmKartta.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// A control or menu item whose command is now there.
template <typename Ohjain> void valmis(Ohjain* ohjain)
{
    if (!ohjain)
        return;
    ohjain->setProperty("tulossa", false);
    ohjain->setToolTip({});
    ohjain->setEnabled(true);
}

QAction* toiminto(QMenu* valikko, const QString& nimi)
{
    return valikko->findChild<QAction*>(nimi);
}

} // namespace

Kuviokasittely::Kuviokasittely(frmKartta& kartta, KartanSuunnitelma& suunnitelma) : kartta_(kartta)
{
    Kartanohjaimet& o = kartta.ohjaimet();
    maps::Kohdemuokkaus::Ikkuna muokkaus;
    muokkaus.lohkot = lohkovalilehti();
    muokkaus.NaytaKohteenMitat = [this](const QString& polku, platform::mapcad::MapControl& ohjain,
                                        const QString& viivat, const QString& esteet, const QString& lohkot,
                                        const QString& id, const QString& avain) {
        return mitat_ && mitat_(polku, ohjain, viivat, esteet, lohkot, id, avain);
    };
    muokkaus.valitseKerrosruutu = [&o](int indeksi) { o.chkNaytaKerrokset[size_t(indeksi)]->setChecked(true); };
    muokkaus_ =
        std::make_unique<maps::Kohdemuokkaus>(kartta.malli(), kartta.ocxKartta(), &suunnitelma, std::move(muokkaus));

    maps::Kulmankorjaus::Ikkuna korjaus;
    korjaus.lohkot = lohkovalilehti();
    korjaus.NaytaPiirrettavaKerros = [this] {
        if (NaytaPiirrettavaKerros)
            NaytaPiirrettavaKerros();
    };
    korjaus_ = std::make_unique<maps::Kulmankorjaus>(kartta.malli(), kartta.ocxKartta(), std::move(korjaus));

    QMenu* valikko = kartta.ponnahdusvalikot()[1];
    for (int i = 0; i < 2; ++i) {
        connect(o.cmdEditoi[size_t(i)], &QPushButton::clicked, this, [this, i] { muokkaus_->cmdEditoi_Click(i); });
        QAction* kohta = toiminto(valikko, QString("mnuPiirra(%1)").arg(4 + i));
        valmis(kohta);
        connect(kohta, &QAction::triggered, o.cmdEditoi[size_t(i)], &QPushButton::click);
    }
    connect(o.cmdEditoi[2], &QPushButton::clicked, this, [this] { muokkaus_->cmdEditoi_Click(2); });
    connect(toiminto(valikko, "mnuPiirra(6)"), &QAction::triggered, o.cmdEditoi[2], &QPushButton::click);

    connect(o.cmdKuvio[1], &QPushButton::clicked, this, [this] { korjaus_->cmdKuvio_Korjaa(); });
    int i = 0;
    for (const char* kuvio : {"Lohkot", "Viljelyesteet"}) {
        QAction* kohta = toiminto(valikko, QString("mnuPiirra_1(%1)").arg(kuvio));
        valmis(kohta);
        connect(kohta, &QAction::triggered, this, [this, i] { korjaa(i); });
        ++i;
    }
}

Kuviokasittely::~Kuviokasittely() = default;

void Kuviokasittely::kytkeTiedot(maps::KohteenMitat mitat)
{
    mitat_ = std::move(mitat);
    valmis(kartta_.ohjaimet().cmdEditoi[2]);
    valmis(toiminto(kartta_.ponnahdusvalikot()[1], "mnuPiirra(6)"));
}

void Kuviokasittely::korjaa(int valinta)
{
    kartta_.ohjaimet().optPiirra[size_t(valinta)]->setChecked(true);
    kartta_.ohjaimet().cmdKuvio[1]->click();
}

maps::Lohkovalilehti Kuviokasittely::lohkovalilehti() const
{
    Kartanohjaimet& o = kartta_.ohjaimet();
    QLabel* opaste = kartta_.lblOpaste();
    maps::Lohkovalilehti t;
    t.optPiirra = [&o] {
        for (size_t i = 0; i < o.optPiirra.size(); ++i) {
            if (o.optPiirra[i]->isChecked())
                return int(i);
        }
        return -1;
    };
    t.chkToistaLohkot = [&o] { return o.chkToistaLohkot->isChecked(); };
    t.chkEsitaPiirrettaessa = [&o] { return o.chkEsitaPiirrettaessa->isChecked(); };
    t.lblOpaste = [opaste](const QString& teksti) { opaste->setText(teksti); };
    t.keha = [&o](const QString& teksti) { o.lblMitta[2]->setText(teksti); };
    t.ala = [&o](const QString& teksti) { o.lblMitta[3]->setText(teksti); };
    t.korostaMitat = [&o](bool keltainen) {
        for (QLabel* mitta : {o.lblMitta[2], o.lblMitta[3]})
            mitta->setStyleSheet(keltainen ? "background-color: yellow" : QString());
    };
    return t;
}
