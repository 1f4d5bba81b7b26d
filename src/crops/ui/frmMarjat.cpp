#include "crops/ui/frmMarjat.h"

frmMarjat::frmMarjat(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Marjat ja vihannekset");
}
