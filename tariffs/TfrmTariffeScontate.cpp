#include "tariffs/TfrmTariffeScontate.h"

#include "tariffs/SchedaTariffa.h"
#include "tariffs/TfrmTrovaTariffario.h"

const ResultColumns &TariffeScontateColumns()
{
    static const ResultColumns columns = [] {
        ResultColumns discounted = TariffResultColumns();
        discounted.last().fields = {SchedaTariffa::Scontata};
        return discounted;
    }();
    return columns;
}
