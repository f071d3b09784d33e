#pragma once

#include "Containers/Array.h"

class UAssetImportTask;

/** The editor's asset operations; the stand-in has the import of tasks. */
class IAssetTools
{
public:
	virtual ~IAssetTools() = default;

	/** Imports every task, filling each task's imported objects and paths. */
	virtual void ImportAssetTasks(const TArray<UAssetImportTask*>& ImportTasks) = 0;

	static IAssetTools& Get();
};
