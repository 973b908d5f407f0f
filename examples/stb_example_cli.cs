// Example host in C#: loads an ST-Bridge file through KelStbCLI.dll, prints what it holds, and saves it again.
//   mono stb_example_cli.exe [in.stb [out.stb]]   (default input: the bundled examples/sample.stb)
// It prints the lines of the C++ example host (stb_example) that the managed interface reaches.
using System;
using System.IO;
using System.Text;

internal static class StbExampleCli {
  // The bundled sample: beside the working folder, or beside the program's source tree when run from a build
  // folder (build/<name>/stb_example_cli.exe).
  private static string DefaultSample() {
    string local = Path.Combine("examples", "sample.stb");
    if (File.Exists(local)) return local;
    return Path.Combine(AppDomain.CurrentDomain.BaseDirectory, "..", "..", "examples", "sample.stb");
  }

  private static int Main(string[] args) {
    Console.OutputEncoding = new UTF8Encoding(false);  // as the C++ host prints: UTF-8 whatever the locale
    string input = args.Length > 0 ? args[0] : DefaultSample();
    using (var manager = new CKelStbManagerCLI()) {
      if (!manager.Load(input)) {
        Console.Error.WriteLine("cannot load " + input + ": " + manager.GetLoadFailure());
        return 1;
      }
      CKelStbRootCLI root = manager.GetRoot();
      CKelStbCommonCLI common = root.GetCommon();
      CKelStbModelCLI model = root.GetModel();
      Console.WriteLine("file:            " + input);
      Console.WriteLine("version:         \"" + root.GetVersion() + "\"");
      Console.WriteLine("global id:       " + common.GetGlobalID());
      Console.WriteLine("project:         " + common.GetProjectName());
      Console.WriteLine("application:     " + common.GetAppName());
      Console.WriteLine("nodes:           " + model.GetNodes().GetNodes().Count);
      CKelStbAxesCLI axes = model.GetAxes();
      Console.WriteLine("axes:            " + axes.GetXAxes().Count + " X, " + axes.GetYAxes().Count + " Y");
      Console.WriteLine("stories:         " + model.GetStories().GetStories().Count);

      if (args.Length > 1) {
        if (!manager.Save(args[1])) {
          Console.Error.WriteLine("cannot save " + args[1]);
          return 1;
        }
        Console.WriteLine("saved:           " + args[1]);
      }
    }
    return 0;
  }
}
