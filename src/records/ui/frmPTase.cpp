/*
 * Shows the P balance history of one base parcel in a list between a heading bar and a button bar.
 * NaytaTasetiedot builds the window, has tayta read the lines, and opens it only if there are
 * some. The dialog itself has no layout: the constructor fixes the heights of the two bars, and
 * resizeEvent calls asettele to place the bars and the list by hand from those heights.
 */
#include "records/ui/frmPTase.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "records/PTasehistoria.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

// A longer sample widens both its column and the window's starting width, because the constructor
// measures these texts for each.
const QStringList frmPTase::Sarakemallit{"Kaikki 2000 ???????", "44444,900 ha", "P=99 kgXX",
                                         "TASAUSMERKINTÄÄ EI OLE TALLENNETTU"};

namespace {

using common::ui::twipseistaPikseleiksi;

// The list never gets lower than this between the two bars.
constexpr int ListanVahimmaiskorkeus = 1000;
// Between the two buttons, and from the edge when they do not fit centred.
constexpr int PainikkeidenVali = 200;
// In pixels, unlike the two constants above, which are in twips and are converted where they are
// used.
constexpr int Reunus = 6;

} // namespace

// Members are initialised in the order the header declares them. The two bars are therefore
// declared before the labels and buttons that take them as parents.
frmPTase::frmPTase(QWidget* parent)
    : QDialog(parent), picYlakehys(new QWidget(this)), lblPeruslohkonTunnus(new QLabel(picYlakehys)),
      lblPeruslohkonNimi(new QLabel(picYlakehys)), lstToteutunut(new QListWidget(this)), picAlakehys(new QWidget(this)),
      cmdOK(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje", picAlakehys)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", picAlakehys))
{
    setWindowTitle("P-tase historiatiedoissa");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    setSizeGripEnabled(true);

    auto* ylarivi = new QHBoxLayout(picYlakehys);
    ylarivi->setContentsMargins(Reunus, Reunus, Reunus, Reunus);
    ylarivi->addWidget(lblPeruslohkonTunnus);
    ylarivi->addSpacing(3 * Reunus);
    ylarivi->addWidget(lblPeruslohkonNimi, 1);
    // Nothing else sets the bars' heights, and resizeEvent and asettele calculate from them, so
    // they must be fixed before the first resize.
    picYlakehys->setFixedHeight(fontMetrics().height() + 2 * Reunus);
    picAlakehys->setFixedHeight(std::max(cmdOK->sizeHint().height(), cmdOhje->sizeHint().height()) + 2 * Reunus);

    // The lines keep the order in which PTasehistoria returns them.
    lstToteutunut->setSortingEnabled(false);
    QList<int> leveydet;
    for (const QString& malli : Sarakemallit)
        leveydet << common::ui::pikseleistaTwipseiksi(fontMetrics().horizontalAdvance(malli));
    PERUS::AsetaListanSarkaimet(*lstToteutunut, leveydet);

    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });

    int sarakkeet = 0;
    for (const QString& malli : Sarakemallit)
        sarakkeet += fontMetrics().horizontalAdvance(malli);
    // The column samples plus 24 pixels of slack and both borders of the list; the list starts at
    // three times its minimum height.
    resize(sarakkeet + 4 * Reunus + lstToteutunut->frameWidth() * 2,
           picYlakehys->height() + picAlakehys->height() + twipseistaPikseleiksi(3 * ListanVahimmaiskorkeus));
}

void frmPTase::NaytaTasetiedot(const QString& polku, const QString& vsPeruslohkonTunnus, QWidget* parent)
{
    frmPTase lomake(parent);
    if (!lomake.tayta(polku, vsPeruslohkonTunnus))
        return;
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
}

bool frmPTase::tayta(const QString& polku, const QString& vsPeruslohkonTunnus)
{
    lstToteutunut->clear();
    // Starts from the texts now on the labels, so a field that the reading leaves untouched keeps
    // its label as it was.
    PTasehistoria::Ylapalkki palkki{lblPeruslohkonTunnus->text(), lblPeruslohkonNimi->text()};
    QStringList rivit;
    const bool naytettavaa = PTasehistoria::LueTasetiedot(polku, vsPeruslohkonTunnus, palkki, rivit);
    lblPeruslohkonTunnus->setText(palkki.tunnus);
    lblPeruslohkonNimi->setText(palkki.nimi);
    lstToteutunut->addItems(rivit);
    return naytettavaa;
}

void frmPTase::resizeEvent(QResizeEvent* tapahtuma)
{
    QDialog::resizeEvent(tapahtuma);
    // Too low a window is raised back first; the resize that follows lays it out.
    const int vahintaan = picYlakehys->height() + picAlakehys->height() + twipseistaPikseleiksi(ListanVahimmaiskorkeus);
    // If the bars take 28 and 36 pixels and the list needs 67, the limit is 131. A height of 100
    // is raised to 131, and the resize event that follows passes this test, so the correction does
    // not repeat.
    if (height() < vahintaan) {
        resize(width(), vahintaan);
        return;
    }
    asettele();
}

void frmPTase::asettele()
{
    const int leveys = width();
    picYlakehys->setGeometry(0, 0, leveys, picYlakehys->height());
    picAlakehys->setGeometry(0, height() - picAlakehys->height(), leveys, picAlakehys->height());
    lstToteutunut->setGeometry(0, picYlakehys->height(), leveys,
                               height() - picYlakehys->height() - picAlakehys->height());

    const int sulje = cmdOK->sizeHint().width();
    const int y = (picAlakehys->height() - cmdOK->sizeHint().height()) / 2;
    // isHidden tells of a button hidden on purpose. isVisible would also be false while the dialog
    // is not yet on the screen. Without the help button the closing button is centred alone.
    if (cmdOhje->isHidden()) {
        cmdOK->setGeometry((leveys - sulje) / 2, y, sulje, cmdOK->sizeHint().height());
        return;
    }
    const int ohje = cmdOhje->sizeHint().width();
    // The three gaps counted below are the one between the buttons and one on either side. With a
    // gap of 13 and two buttons of 80 the need is 199: a width of 400 puts the first button at
    // (400 - 199) / 2 + 13 = 113, and a width of 190 puts it at 13.
    const int vali = twipseistaPikseleiksi(PainikkeidenVali);
    // Centred with the gap between them, or from the left edge when they do not fit.
    const int vasen = sulje + ohje + 3 * vali > leveys ? vali : (leveys - sulje - ohje - 3 * vali) / 2 + vali;
    cmdOK->setGeometry(vasen, y, sulje, cmdOK->sizeHint().height());
    cmdOhje->setGeometry(vasen + sulje + vali, y, ohje, cmdOhje->sizeHint().height());
}
