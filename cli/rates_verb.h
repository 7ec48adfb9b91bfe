// velmora-cli rates: the currency rates brought up to date from a download or a file.
#pragma once

#include <string_view>

#include "cli/verbs.h"

namespace velmora::cli {

inline constexpr std::string_view kRatesHelp = R"(Usage: velmora-cli rates update [--source URL]
       velmora-cli rates import FILE

Brings the currency rates up to date from the European Central Bank's daily
reference rates (eurofxref-daily.xml). "update" downloads them from URL, else
from $VELMORA_RATES_URL, else from the bank's published address; "import"
reads the same XML from FILE.

Rates are set in units per Saudi Riyal, which is held at 3.75 per US dollar;
the currencies the euro replaced take their irrevocable euro rates, and the
dollar-pegged Gulf currencies and Jordanian Dinar their pegs. Currencies the
source does not publish keep their rate and are named.

The new Currency.txt is written to $XDG_DATA_HOME/velmora, else to
~/.local/share/velmora, and is read from then on in place of the data
folder's. The previous file is kept beside it as Currency.txt.bak. A failed,
cut-off, malformed or oversized download changes nothing and says why.

Exit status: 0 rates updated, 1 the update failed, 2 bad usage or no data
folder.
)";

// "rates update [--source URL]" and "rates import FILE".
int Rates(const ParsedArgs& p, Io& io);

}  // namespace velmora::cli
