/*
 * Copies stored settings, as text, into the fields of a record; a field that is not wanted or has
 * no key in the section is left as it was.
 */
#include "host/app/AppRegedit.h"

#include <algorithm>

#include "host/app/FieldText.h"

namespace dravik {

void TAppRegedit::ReadRecord(std::string_view section, const TFields& fields, const std::vector<std::string>& names) {
  const TAppSettingSection& values = FStore.GetSection(section);
  for (const TField& field : fields) {
    const bool wanted = names.empty() || std::ranges::find(names, field.Name) != names.end();
    if (wanted && values.HasKey(field.Name)) SetFieldFromText(field, values.GetString(field.Name));
  }
}

}  // namespace dravik
