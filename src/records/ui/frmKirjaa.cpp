/*
 * Shows the fertiliser and manure entries of one parcel beside a table of N, P and K figures, all
 * taken from KirjaaMalli. avaa loads the model first and then fills the list and the figures from
 * it. After that, a new selection goes to the model and refreshes the first column, while the
 * residual nitrogen box refreshes the whole table. The flag taytetaan_ keeps the list's own
 * refilling from being taken for a user's selection.
 */
#include "records/ui/frmKirjaa.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/ListanLeveys.h"
#include "state/GLOBAL.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Paired by index with the label arrays in the constructor's sarakkeet, so the two must keep the
// same order and length.
const QStringList frmKirjaa::Sarakeotsikot{"Valittu", "Lanta", "Lannoitteet", "Yhteensä", "Suunnitelman \nraja ",
                                           "Tase"};

namespace {

const QString tulossa = QStringLiteral("Tulossa myöhemmin");

// Makes one column of the table, its labels in the order N, P, K that the row headings and the
// model's figures follow.
std::array<QLabel*, 3> luvut(QWidget* omistaja)
{
    std::array<QLabel*, 3> kentat{};
    for (QLabel*& kentta : kentat) {
        kentta = new QLabel("0", omistaja);
        kentta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        kentta->setFrameShape(QFrame::Panel);
        kentta->setFrameShadow(QFrame::Sunken);
    }
    return kentat;
}

// Pairs label and figure by index, so both sides must use the same nutrient order.
void nayta(const std::array<QLabel*, 3>& kentat, const records::KirjaaMalli::Luvut& luvut)
{
    for (std::size_t i = 0; i < kentat.size(); ++i)
        kentat[i]->setText(luvut[i]);
}

} // namespace

frmKirjaa::frmKirjaa(QWidget* parent)
    : QDialog(parent), lblHuomautus(new QLabel(this)), lstKaytetyt(new QListWidget(this)), lblSaanti(luvut(this)),
      lblLanta(luvut(this)), lblLannoite(luvut(this)), lblSumma(luvut(this)), lblTarve(luvut(this)),
      lblTase(luvut(this)), chkJaannosN(new QCheckBox(" Huomioi lannan jäännös N", this)),
      cmdLisaa(new QPushButton("Lisää lannoitus", this)), cmdPoista(new QPushButton("Poista lannoitus", this)),
      cmdMuuta(new QPushButton("Muuta tietoja", this)),
      cmdHaeSuunnitelmasta(new QPushButton("Hae suunnitelmasta", this)), cmdTallenna(new QPushButton("Tallenna", this)),
      cmdSiirraKirjanpitoon(new QPushButton("Siirrä kirjanpitoon", this)),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this))
{
    setProperty("ohjeTunnus", 40000); // the ledger's page
    setWindowTitle(records::KirjaaMalli::Otsikko);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));

    lstKaytetyt->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the view measure one row and use that height for the rest, which requires rows of equal
    // height.
    lstKaytetyt->setUniformItemSizes(true);
    // The tab stops are measured from a sample date, so the columns follow the font. If the sample
    // is 1000 twips wide, the stops fall at 1000 and 3000, leaving two date widths for the middle
    // column.
    const int leveys = common::ui::pikseleistaTwipseiksi(lstKaytetyt->fontMetrics().horizontalAdvance("00.00.0000 "));
    PERUS::AsetaListanSarkaimet(*lstKaytetyt, {leveys, 3 * leveys});

    // Their commands are not in this version yet.
    for (QPushButton* myohemmin :
         {cmdLisaa, cmdPoista, cmdMuuta, cmdHaeSuunnitelmasta, cmdTallenna, cmdSiirraKirjanpitoon, cmdOhje}) {
        myohemmin->setEnabled(false);
        myohemmin->setToolTip(tulossa);
    }

    auto* ruudukko = new QGridLayout;
    // Holds pointers, so that the loop places the members' own labels. Grid row 0 has the headings
    // and column 0 the nutrient letters, hence the + 1: the P label of lblTase, with s = 5 and r =
    // 1, lands in row 2, column 6.
    const std::array<std::array<QLabel*, 3>*, 6> sarakkeet{&lblSaanti, &lblLanta, &lblLannoite,
                                                           &lblSumma,  &lblTarve, &lblTase};
    for (int s = 0; s < int(sarakkeet.size()); ++s) {
        auto* otsikko = new QLabel(Sarakeotsikot[s], this);
        otsikko->setAlignment(Qt::AlignCenter);
        ruudukko->addWidget(otsikko, 0, s + 1);
        for (int r = 0; r < 3; ++r)
            ruudukko->addWidget((*sarakkeet[s])[r], r + 1, s + 1);
    }
    for (int r = 0; r < 3; ++r)
        ruudukko->addWidget(new QLabel(QStringList{"N", "P", "K"}[r], this), r + 1, 0);

    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* painike :
         {cmdLisaa, cmdPoista, cmdMuuta, cmdHaeSuunnitelmasta, cmdTallenna, cmdSiirraKirjanpitoon})
        painikkeet->addWidget(painike);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOhje);
    painikkeet->addWidget(cmdSulje);

    auto* pohja = new QVBoxLayout(this);
    pohja->addWidget(lstKaytetyt, 1);
    pohja->addLayout(ruudukko);
    pohja->addWidget(chkJaannosN);
    pohja->addWidget(lblHuomautus);
    pohja->addLayout(painikkeet);

    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstKaytetyt, &QListWidget::itemSelectionChanged, this, &frmKirjaa::valintaMuuttui);
    connect(chkJaannosN, &QCheckBox::toggled, this, [this](bool huomioi) {
        malli_.huomioiJaannosN(huomioi);
        naytaLuvut();
    });
}

// The parcel's key is read from the global state on opening, so the current parcel must be set
// before the call.
void frmKirjaa::KirjaaLannoitteita(const QString& polku, const records::KirjaaLahtotiedot& tiedot, QWidget* parent)
{
    frmKirjaa lomake(parent);
    lomake.avaa(polku, GLOBAL::state().LohkoTietue.keyLohko, tiedot);
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
}

void frmKirjaa::avaa(const QString& polku, qint32 keyLohko, const records::KirjaaLahtotiedot& tiedot)
{
    // Must come first, since everything below reads the opened model.
    malli_.avaa(polku, keyLohko, tiedot);
    // If this changes the box, toggled fires and its handler gives the model back its own value
    // and shows the figures.
    chkJaannosN->setChecked(malli_.jaannosNHuomioidaan());
    naytaLista();
    naytaLuvut();
}

void frmKirjaa::naytaLista()
{
    // Clearing the list and restoring the selection both raise itemSelectionChanged. Without the
    // flag, restoring rows 0 and 2 would send the model {0} after the first step and overwrite the
    // selection being restored.
    taytetaan_ = true;
    lstKaytetyt->clear();
    for (const records::KirjaaMalli::Rivi& rivi : malli_.lstKaytetyt()) {
        auto* kohta = new QListWidgetItem(rivi.teksti, lstKaytetyt);
        kohta->setData(Qt::UserRole, rivi.avain);
    }
    common::ui::vieritaPisimpaanRiviin(*lstKaytetyt);
    // The model's selection is in row numbers, which fit because the rows were added above in the
    // model's order.
    for (int valittu : malli_.valitut())
        lstKaytetyt->item(valittu)->setSelected(true);
    taytetaan_ = false;
}

void frmKirjaa::naytaLuvut()
{
    nayta(lblSaanti, malli_.lblSaanti());
    nayta(lblLanta, malli_.lblLanta());
    nayta(lblLannoite, malli_.lblLannoite());
    nayta(lblSumma, malli_.lblSumma());
    nayta(lblTarve, malli_.lblTarve());
    nayta(lblTase, malli_.lblTase());
    // Starts from the label's present palette so that its other colours remain. Black is set as
    // explicitly as blue, or the label would stay blue once the condition had passed.
    QPalette paletti = lblTase[records::KirjaaMalli::P]->palette();
    paletti.setColor(QPalette::WindowText, malli_.pTaseSinisena() ? QColor(Qt::blue) : QColor(Qt::black));
    lblTase[records::KirjaaMalli::P]->setPalette(paletti);
    lblHuomautus->setText(malli_.lblHuomautus());
    lblHuomautus->setVisible(malli_.huomautusNakyvissa());
}

void frmKirjaa::valintaMuuttui()
{
    if (taytetaan_)
        return;
    // Going through the rows gives the numbers in ascending order, whatever order they were
    // clicked in: row 3 and then row 1 gives {1, 3}.
    QList<int> valitut;
    for (int i = 0; i < lstKaytetyt->count(); ++i)
        if (lstKaytetyt->item(i)->isSelected())
            valitut << i;
    malli_.valitse(valitut);
    nayta(lblSaanti, malli_.lblSaanti());
}
