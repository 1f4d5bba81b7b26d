#include "records/ui/frmPTaseenVirhemerkinnat.h"

#include "common/ErrorBoxes.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "common/ui/Sivutulostus.h"
#include "records/PTasausmerkinnat.h"
#include "records/Rivilistatuloste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

const QStringList frmPTaseenVirhemerkinnat::Selitteet{
    "Seuraavilta lohkoilta puuttuu P-tasausjakson merkintä.",
    "Virheellisten taseiden estämiseksi  lannoitusvuoden voi vaihtaa vain kun lohkolla on kelvollinen, KÄYTTÄJÄN "
    "ASETTAMA tasausjakson merkintä.  ",
    "KORJAA avaamaasi suunnitelma niin, että merkitset lohkokirjanpitoon listassa luetelluille lohkoille P- "
    "tasusmerkinnän \"Alkaa\", \"Kesken\", \"Loppuu\" tai \"Ei tasausta\" ja varmistat, että P-taseella on "
    "kilomäärä (voi olla nolla)."};

namespace {

// The printout's font, the sans-serif the list was always printed in.
QFont tulosteenFontti()
{
    QFont fontti(QStringLiteral("Arial"), 11);
    fontti.setStyleHint(QFont::SansSerif);
    return fontti;
}

// Wide enough for a long parcel name with both reasons on one line.
constexpr int Leveys = 600;

} // namespace

frmPTaseenVirhemerkinnat::frmPTaseenVirhemerkinnat(QWidget* parent)
    : QDialog(parent), lstLohkot(new QListWidget),
      cmdTulosta(new QPushButton(common::ui::kuvake("ico16Tulosta"), "Tulosta")),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje ")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("P-taseeen merkintä puuttuu");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    lstLohkot->setSortingEnabled(false);

    auto* asettelu = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        lblSelite[i] = new QLabel(Selitteet[i]);
        lblSelite[i]->setWordWrap(true);
        asettelu->addWidget(lblSelite[i]);
        // The list stands between the heading and the explanations.
        if (i == 0)
            asettelu->addWidget(lstLohkot, 1);
    }
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdTulosta);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSulje);
    painikkeet->addWidget(cmdOhje);
    asettelu->addLayout(painikkeet);

    // A fixed dialog: as high as its wrapped texts need at its width.
    asettelu->activate();
    setFixedSize(Leveys, std::max(minimumSizeHint().height(), heightForWidth(Leveys)));

    valitseTulostin = [this](QPrinter& tulostin) {
        QPrintDialog dialogi(&tulostin, this);
        return dialogi.exec() == QDialog::Accepted;
    };
    connect(cmdTulosta, &QPushButton::clicked, this, &frmPTaseenVirhemerkinnat::cmdTulosta_Click);
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

void frmPTaseenVirhemerkinnat::NaytaVirhelista(const QStringList& rcolRivit, QWidget* parent)
{
    frmPTaseenVirhemerkinnat lomake(parent);
    lomake.lstLohkot->addItems(rcolRivit);
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
}

bool frmPTaseenVirhemerkinnat::TarkistaFosforinTasausruudut(const QString& vanhaPolku, QWidget* parent)
{
    QStringList rivit;
    if (!PTasausmerkinnat::TarkistaFosforinTasausruudut(vanhaPolku, rivit))
        return false;
    if (rivit.isEmpty())
        return true;
    NaytaVirhelista(rivit, parent);
    return false;
}

void frmPTaseenVirhemerkinnat::cmdTulosta_Click()
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (!valitseTulostin || !valitseTulostin(tulostin))
        return;
    Tulosta(tulostin);
}

bool frmPTaseenVirhemerkinnat::Tulosta(QPrinter& tulostin)
{
    QStringList rivit;
    for (int i = 0; i < lstLohkot->count(); ++i)
        rivit << lstLohkot->item(i)->text();
    // The list's layout measures in millimetres.
    const bool onnistui =
        common::ui::tulostaSivut(tulostin, tulosteenFontti(), 1.0, [&rivit](const common::ui::Tulostusmitat& mitat) {
            return records::asetteleRivilista(rivit, PTasausmerkinnat::TulosteenOtsikko,
                                              PTasausmerkinnat::RivejaSivulla, mitat.rivinKorkeus);
        });
    if (!onnistui)
        return PERUS::NaytaVirheilmoitus("Tulosta lohkolista", "Tulostinvirhe", 482);
    return true;
}
