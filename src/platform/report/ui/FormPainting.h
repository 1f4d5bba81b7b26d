#pragma once

#include "platform/report/FormLayout.h"

class QPainter;

namespace platform::report::ui {

// Paints a page of a form layout, the painter's unit being device pixels at
// `pixelsPerUnit` a tenth of a millimetre: the head and the title, the form's
// fixed texts, lines and boxes, the heading boxes and every band's boxes with
// the lines the layout fitted to them, in letters of the size it chose, each
// drawn whole inside its box, and the page number at the foot.
void paintFormPage(QPainter& painter, const ReportModel& model, const FormLayout& layout, qsizetype page,
                   double pixelsPerUnit);

} // namespace platform::report::ui
