/*
 * Edits the user's own analyses in a modal window that keeps no record of its own. Each command
 * takes the same round: suorita reads the fields into malli_.k, the model acts, and paivita
 * redraws the list, the fields and the enabled states from the model. A window has to get through
 * avaa before it is run, since that loads the model. paivitetaan_ is raised during a redraw so
 * that the list's selection handler can tell a redraw from the user's click.
 */
#include "records/ui/frmTaseKayttajanOmat.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Listat.h"
#include "common/ui/Ohje.h"
#include "records/ui/frmTaseKuivaAine.h"
#include "records/ui/frmTaseLaskeNPros.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

frmTaseKayttajanOmat::frmTaseKayttajanOmat(QWidget* parent)
    : QDialog(parent), lstOtsikko(new QListWidget(this)), lstPitoisuudet(new QListWidget(this)),
      cmdLisaa(new QPushButton(common::ui::kuvake("ico16Plus"), "Lisää", this)),
      cmdKorjaa(new QPushButton(common::ui::kuvake("ico16Korjaa"), "Korjaa", this)),
      cmdPoista(new QPushButton(common::ui::kuvake("ico16Miinus"), "Poista", this)),
      cmdValmis(new QPushButton(common::ui::kuvake("ico16OK"), "Valmis", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)), picMuutoskehys(new QWidget(this)),
      cmbKasviryhma(new QComboBox(picMuutoskehys)), txtNimi(new QLineEdit(picMuutoskehys)),
      txtKuivaAine(new QLineEdit(picMuutoskehys)), cmdLaskeKuivaAine(new QPushButton("Laske", picMuutoskehys)),
      txtValkAine(new QLineEdit(picMuutoskehys)), txtNPros(new QLineEdit(picMuutoskehys)),
      cmdLaskeN(new QPushButton("Laske", picMuutoskehys)), txtPPros(new QLineEdit(picMuutoskehys)),
      txtMuistiinpano(new QLineEdit(picMuutoskehys)),
      cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", picMuutoskehys)),
      cmdHylkaa(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", picMuutoskehys))
{
    setWindowTitle("Käyttäjän analyysit");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    // The controls are matched by position, so this order has to follow the members of
    // Pitoisuuskenttaohjaimet.
    kentat_ = {cmbKasviryhma, txtNimi, txtKuivaAine, txtValkAine, txtNPros, txtPPros, txtMuistiinpano};
    kentat_.suodataLuvut();
    // Editable, so that a group missing from the list can be typed; NoInsert below keeps Enter
    // from adding the typed text to the list.
    cmbKasviryhma->setEditable(true);
    common::ui::rajoitaKirjoitus(cmbKasviryhma->lineEdit(), 50);
    cmbKasviryhma->setInsertPolicy(QComboBox::NoInsert);
    common::ui::rajoitaKirjoitus(txtNimi, KayttajanOmatMalli::NimenPituus);
    common::ui::rajoitaKirjoitus(txtMuistiinpano, KayttajanOmatMalli::MuistiinpanonPituus);

    // Room for one line of text: with a font height of 16 and a frame of 1 this gives 16 + 2 + 4 =
    // 22 pixels.
    lstOtsikko->setFixedHeight(lstOtsikko->fontMetrics().height() + 2 * lstOtsikko->frameWidth() + 4);
    lstOtsikko->setFocusPolicy(Qt::NoFocus);
    lstOtsikko->setSelectionMode(QAbstractItemView::NoSelection);
    lstPitoisuudet->setSelectionMode(QAbstractItemView::SingleSelection);
    records::ui::MuodostaPitoisuuslistanOtsikko(*this, *lstPitoisuudet, *lstOtsikko);
    auto* picKehys1 = new QVBoxLayout;
    picKehys1->setSpacing(0);
    picKehys1->addWidget(lstOtsikko);
    picKehys1->addWidget(lstPitoisuudet, 1);

    auto* listanPainikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdLisaa, cmdKorjaa, cmdPoista})
        listanPainikkeet->addWidget(p);
    listanPainikkeet->addStretch(1);
    listanPainikkeet->addWidget(cmdValmis);
    listanPainikkeet->addWidget(cmdOhje);

    auto* muutos = new QGridLayout(picMuutoskehys);
    int r = 0;
    // r is captured by reference and grows with each call, so the order of the calls below is the
    // order of the rows on the screen.
    const auto rivi = [&](const QString& otsikko, QWidget* kentta, QWidget* lisa = nullptr) {
        muutos->addWidget(new QLabel(otsikko, picMuutoskehys), r, 0);
        muutos->addWidget(kentta, r, 1);
        if (lisa)
            muutos->addWidget(lisa, r, 2);
        ++r;
    };
    rivi("Kasviryhmä", cmbKasviryhma);
    rivi("Kasvin nimi", txtNimi);
    rivi("Kuiva-aine %", txtKuivaAine, cmdLaskeKuivaAine);
    rivi("Valkuaisaine -%", txtValkAine);
    rivi("N %", txtNPros, cmdLaskeN);
    rivi("P %", txtPPros);
    rivi("Muistiinpano", txtMuistiinpano);
    auto* muutospainikkeet = new QHBoxLayout;
    muutospainikkeet->addStretch(1);
    muutospainikkeet->addWidget(cmdHyvaksy);
    muutospainikkeet->addWidget(cmdHylkaa);
    // Seven calls of rivi have left r at 7, the first free row; the buttons span all three
    // columns.
    muutos->addLayout(muutospainikkeet, r, 0, 1, 3);
    muutos->setColumnStretch(1, 1);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(picKehys1, 1);
    asettelu->addLayout(listanPainikkeet);
    asettelu->addWidget(picMuutoskehys);
    resize(common::ui::twipseistaPikseleiksi(9000), common::ui::twipseistaPikseleiksi(7000));

    connect(cmdLisaa, &QPushButton::clicked, this, [this] { suorita([this] { malli_.lisaa(); }); });
    connect(cmdKorjaa, &QPushButton::clicked, this, [this] { suorita([this] { malli_.korjaa(); }); });
    connect(cmdPoista, &QPushButton::clicked, this, [this] { poista(); });
    // The second function reports a redraw in progress: paivita sets the current row itself, and
    // taking that as a choice would start suorita again from inside the redraw.
    PERUS::KunRiviValitaan(
        *lstPitoisuudet, this, [this](int rivi) { suorita([this, rivi] { malli_.valitseRivi(rivi); }); },
        [this] { return paivitetaan_; });
    connect(cmdHyvaksy, &QPushButton::clicked, this, [this] { suorita([this] { malli_.hyvaksy(); }); });
    connect(cmdHylkaa, &QPushButton::clicked, this, [this] { suorita([this] { malli_.hylkaa(); }); });
    // The calculator opens inside the command, after suorita has read the fields, so what was
    // typed is already in the model when the redraw follows. A calculator left without accepting
    // gives 0, which is passed on as it is.
    connect(cmdLaskeKuivaAine, &QPushButton::clicked, this,
            [this] { suorita([this] { malli_.asetaKuivaAine(frmTaseKuivaAine::KuivaAine(this)); }); });
    // valkuainen() is asked after the fields are read and so sees a protein figure typed just now:
    // 12,5 prefills the calculator, which divides it by 6,25 to get 2.
    connect(cmdLaskeN, &QPushButton::clicked, this, [this] {
        suorita([this] { malli_.asetaNPros(frmTaseLaskeNPros::NProsentti(malli_.valkuainen(), this)); });
    });
    connect(cmdValmis, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

// The result of exec is not used: the answer is the model's changed flag, so closing the window in
// any way still reports rows saved or deleted earlier. A failed load also gives false, without
// showing the window.
bool frmTaseKayttajanOmat::PaivitaKayttajanRivit(const QStringList& kutsujanRyhmat, const QString& vsAvattavaTietokanta,
                                                 QWidget* parent)
{
    frmTaseKayttajanOmat ikkuna(parent);
    if (!ikkuna.avaa(kutsujanRyhmat, vsAvattavaTietokanta))
        return false;
    common::ui::KeskitaLomake(ikkuna);
    ikkuna.exec();
    return ikkuna.malli_.muutettu();
}

bool frmTaseKayttajanOmat::avaa(const QStringList& kutsujanRyhmat, const QString& vsAvattavaTietokanta)
{
    if (!malli_.PaivitaKayttajanRivit(kutsujanRyhmat, vsAvattavaTietokanta))
        return false;
    // Call once for a window, since the groups are appended. The first item added to an empty
    // combo becomes current, so paivita comes after this to show the model's values.
    cmbKasviryhma->addItems(malli_.ryhmat());
    paivita();
    return true;
}

// The order matters: paivita writes the model's values over the fields, so text not read first
// would be lost with every button press.
template <class Komento> void frmTaseKayttajanOmat::suorita(Komento&& komento)
{
    kentat_.lue(malli_.k);
    komento();
    paivita();
}

void frmTaseKayttajanOmat::poista()
{
    int rivi = -1;
    qint32 avain = 0;
    // With no row selected nothing is read, deleted or redrawn. The helper gives both row and key,
    // but the model is told only the row.
    if (!PERUS::HaeValittuRivi(*lstPitoisuudet, rivi, avain))
        return;
    suorita([this, rivi] { malli_.poista(rivi); });
}

void frmTaseKayttajanOmat::paivita()
{
    // The earlier value returns when the function is left, by an exception too.
    const QScopedValueRollback piirretaan(paivitetaan_, true);
    // The shown rows are gathered back from the widget, text and key, to be compared with the
    // model's. After an addition three shown rows meet four in the model, and the list is filled
    // again; otherwise its items stay and only the current row is moved. A negative valittuRivi
    // leaves the current row alone.
    QList<basTaselaskenta::Pitoisuuslistarivi> naytetyt;
    for (int i = 0; i < lstPitoisuudet->count(); ++i)
        naytetyt.append({lstPitoisuudet->item(i)->text(), lstPitoisuudet->item(i)->data(Qt::UserRole).toInt()});
    if (naytetyt != malli_.lista())
        records::ui::naytaPitoisuuslista(*lstPitoisuudet, malli_.lista(), malli_.valittuRivi());
    else if (malli_.valittuRivi() >= 0)
        lstPitoisuudet->setCurrentRow(malli_.valittuRivi());
    kentat_.nayta(malli_.k);

    // Browsing and editing take turns.
    const bool muokataan = malli_.muokkaustila();
    // Only direct children are switched, so the inner parts of the combo follow the combo itself.
    // Labels are skipped and keep their normal look while browsing.
    for (QWidget* ohjain : picMuutoskehys->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QLabel*>(ohjain))
            ohjain->setEnabled(muokataan);
    // The element type is spelled out because buttons and a list widget have no common type that a
    // plain braced list could deduce.
    for (QWidget* ohjain : std::initializer_list<QWidget*>{cmdLisaa, cmdKorjaa, cmdPoista, lstPitoisuudet})
        ohjain->setEnabled(!muokataan);
}
