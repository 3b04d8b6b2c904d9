#pragma once

class QCoreApplication;

namespace desk {

// The toolkit's own texts (an entry's context menu, standard buttons) in German, as
// the program's are, whatever the user's locale. Without the translation installed
// they stay English.
void loadGermanToolkitTexts(QCoreApplication &application);

} // namespace desk
