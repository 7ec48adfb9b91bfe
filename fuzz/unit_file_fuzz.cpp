// The unit-file reader and the comma-field reader under it on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/comma_fields.h"
#include "reference/unit_file.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::as_text(data, size));

    // Every field consumes input, so there can never be more fields than bytes plus one.
    auto fields = platform::CommaFieldReader::from_text(text);
    platform::Field field;
    std::size_t field_count = 0;
    while (fields.next(field)) {
        fuzz::require(++field_count <= size + 1);
        fuzz::require(field.text.size() <= size);
        if (field.number) fuzz::require(!field.quoted);
    }
    fuzz::require(fields.at_end());

    auto records = reference::UnitFileReader::from_text(text);
    reference::UnitRecord record;
    std::size_t record_count = 0;
    while (records.next(record)) fuzz::require(++record_count <= size / 3 + 1);

    // The currencies come once, after the file's categories, each of which took a record.
    const reference::UnitCatalog catalog = reference::UnitCatalog::FromText(text);
    fuzz::require(catalog.records().size() == record_count);
    fuzz::require(catalog.names().size() <= record_count + 1);
    return 0;
}
