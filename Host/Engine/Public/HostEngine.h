#pragma once

// Stand-in only: controls the tests and velquorin-host use and the engine does not have.

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Templates/Function.h"
#include "UObject/NameTypes.h"

class UAnimSequence;
class UAssetImportTask;
class UClass;
class UMaterial;
class UObject;
class UPackage;
class USkeletalMesh;
class UStaticMesh;

namespace UE::Host
{
	/** Writes a package's assets to its file under the project's Content folder, as saving does. */
	bool SavePackageToDisk(UPackage* Package);

	/** How often ObjectTools::DeleteObjectsUnchecked was called. */
	int32 GetDeleteObjectsCallCount();

	/** Every live object, garbage included. */
	TArray<UObject*> GetAllObjects();

	/**
	 * Makes the objects of one import as the engine's importers do: each object in a package of its own under
	 * the task's DestinationPath, public and standalone, its package marked as modified, added to the task's
	 * objects and paths. The first object is named DestinationName (or, when that is empty, the file's base name
	 * made valid as an object name); each further one that name + "_" + its class name + "_" + its number
	 * among the objects of that class ("Preview_1234_StaticMesh_2").
	 */
	class FImportBuilder
	{
	public:
		explicit FImportBuilder(UAssetImportTask& InTask);

		const UAssetImportTask& GetTask() const
		{
			return Task;
		}

		/**
		 * An object of that class in its new package; null, with nothing added, when an asset of that name is
		 * there already and the task may not replace it. A replaced asset is deleted first.
		 */
		UObject* AddObject(const UClass* Class);

		/** A static mesh with one built LOD and that many material slots (without materials), 100 units across. */
		UStaticMesh* AddStaticMesh(int32 NumVertices, int32 NumTriangles, int32 NumMaterialSlots = 1);

		/** A skeletal mesh with one built LOD and that many material slots (without materials), 100 units across. */
		USkeletalMesh* AddSkeletalMesh(uint32 NumVertices, int32 NumFaces, int32 NumMaterialSlots = 1);

		UAnimSequence* AddAnimation();

		UMaterial* AddMaterial();

		/** A null entry in the task's objects, as an importer that failed on one part leaves. */
		void AddNullEntry();

	private:
		UAssetImportTask& Task;
		FString BaseName;
		int32 NumAdded = 0;
		TMap<FName, int32> NumAddedByClass;
	};

	/**
	 * From now on the import of this file (compared as a normalised path) makes what Script makes, instead of
	 * reading the file. Scripts last until the editor session ends.
	 */
	void ScriptImport(const FString& Filename, TFunction<void(FImportBuilder&)> Script);

	/** One import task as ImportAssetTasks received it, and what the import made of it. */
	struct FImportTaskRecord
	{
		FString Filename;
		FString DestinationPath;
		FString DestinationName;
		bool bReplaceExisting = false;
		bool bReplaceExistingSettings = false;
		bool bAutomated = false;
		bool bSave = false;
		bool bAsync = false;
		bool bHasFactory = false;
		bool bHasOptions = false;

		/** Whether a strong object pointer held the task while it was imported. */
		bool bHeldStrongly = false;

		/** Whether the task was an object of the transient package. */
		bool bInTransientPackage = false;

		/** Whether the file was answered by a script rather than read. */
		bool bScripted = false;

		TArray<FString> ImportedObjectPaths;
	};

	/** Every import task of this session, in order. */
	const TArray<FImportTaskRecord>& GetImportTasks();

	/** Forgets every import script and record; the editor session does this when it starts and ends. */
	void ResetImports();
}
