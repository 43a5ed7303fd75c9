// A catalogue that loads itself from its text asset and can write itself back out as JSON
// (an editing operation the game never calls). Implemented by the three item catalogues.
#pragma once

class IDataJsonLoader {
 public:
  virtual ~IDataJsonLoader() = default;
  /// False when the catalogue could not be loaded and the loader must not report ready.
  virtual bool ImportFromJson() = 0;
  /// Writes "<asset>.json" under "_Kova/Resources" in the persistent data folder.
  virtual bool ExportToJson() = 0;
};
