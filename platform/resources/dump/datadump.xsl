<?xml version="1.0" encoding="UTF-8"?>
<!-- Shows a data dump as a table: a row for each record, a column for each field of the first record. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <xsl:template match="/Table">
    <html>
      <head>
        <title><xsl:value-of select="@title"/></title>
        <style>
          body { font-family: sans-serif; }
          table { border-collapse: collapse; }
          th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; text-align: left; }
          th { background: #eee; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="@title"/></h1>
        <p>Records: <xsl:value-of select="count(*)"/></p>
        <table>
          <tr>
            <xsl:for-each select="*[1]/*">
              <th><xsl:value-of select="name()"/></th>
            </xsl:for-each>
          </tr>
          <xsl:for-each select="*">
            <tr>
              <xsl:for-each select="*">
                <td><xsl:value-of select="."/></td>
              </xsl:for-each>
            </tr>
          </xsl:for-each>
        </table>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
