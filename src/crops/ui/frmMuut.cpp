#include "crops/ui/frmMuut.h"

#include "state/GLOBAL.h"

#include <QComboBox>
#include <QFormLayout>

frmMuut::frmMuut(QWidget* parent)
    : Kasvilomake(runkomalli(plandb::Kasviryhma::Muut, "Muut kasvit"), Ohjeaihe, parent), lstKasvi(new QComboBox(this)),
      lstEsikasvi(new QComboBox(this))
{
    setWindowTitle("Muut peltokasvit");
    lstKasvi->addItems(GLOBAL::state().MuutKasvit);
    lstEsikasvi->addItems(GLOBAL::state().Esikasvit);
    auto* asettelu = new QFormLayout;
    asettelu->addRow("Kasvi", lstKasvi);
    asettelu->addRow("Esikasvi", lstEsikasvi);
    sisalto()->addLayout(asettelu);
}
